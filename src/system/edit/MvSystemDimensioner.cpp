/*
 * Resizes a set of products in place to a new dimension and then repairs the reductions around
 * them. The table-wide Change calls add the products that hang on the set, let Resize ask the
 * selector for a product of the wanted size, and have CopyData read that product's record into the
 * existing object, so that pointers to it stay good. The caller's ids grow by these followers and
 * are then handed to ReductionRepair, which runs once after all resizing. ChangeSingle goes the
 * same way for one product, without followers or repair.
 */
#include "system/edit/MvSystemDimensioner.h"

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "filing/MvCopyFiler.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "product/VFlowControler.h"
#include "products/circular/VCircCleanCap.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircInspectionHatch.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircSaddle45.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "system/edit/MvSystemResolver.h"
#include "system/edit/ReductionRepair.h"
#include "util/MvUtil.h"

namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool IsFlatOvalSeries(const MvProduct& product) {
  return EqualNoCase(product.setName, MvSeriesFlatOval) || EqualNoCase(product.setName, MvSeriesFlatOvalDoubleWall1) ||
         EqualNoCase(product.setName, MvSeriesFlatOvalDoubleWall2);
}

// Side products that hang on a run by their joint 0 and follow its size.
bool IsFollower(const MvProduct* product, bool withHatches) {
  using MvClassFamily::IsOfRegisteredClass;
  return IsOfRegisteredClass<VCircSaddle>(product) || IsOfRegisteredClass<VCircSaddle45>(product) ||
         IsOfRegisteredClass<VCircEndCap>(product) || IsOfRegisteredClass<VCircCleanCap>(product) ||
         IsOfRegisteredClass<VGrillCircSaddle>(product) || IsOfRegisteredClass<VCircRectTap>(product) ||
         (withHatches && IsOfRegisteredClass<VCircInspectionHatch>(product));
}

// Adds to ids every follower whose joint 0 meets a product of ids; one pass in id order,
// so a follower of a follower counts only after the one it hangs on.
void AddFollowers(MvProductTable* table, std::set<MvProductId>& ids, bool withHatches) {
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (!IsFollower(product, withHatches)) continue;
    const MvProductConnection* base = product->connections.GetAtJointIndex(0);
    if (base != nullptr && ids.count(base->otherProductId) != 0) ids.insert(id);
  }
}

// The soft joints' local positions divided (or multiplied) coordinate by coordinate by
// the half extents, where those are not 0.
void ScaleSoftJoints(MvProduct* product, const AcGePoint3d& size, bool divide) {
  for (const auto& [index, joint] : product->joints.GetEntries()) {
    if (joint == nullptr || joint->IsHard()) continue;
    AcGePoint3d& at = joint->situation.origin;
    for (int axis = 0; axis < 3; ++axis) {
      // An axis without extent has no relative position; its coordinate is left as it is, which
      // also avoids a division by 0.
      if (size[axis] == 0.0) continue;
      at[axis] = divide ? at[axis] / size[axis] : at[axis] * size[axis];
    }
  }
}

}  // namespace

bool MvSystemDimensioner::Change(MvProductTable* table, std::vector<MvDimension*>& dimensions,
                                 std::set<MvProductId>& ids, MvErrorLog* log, bool option) {
  if (table == nullptr) return false;
  for (MvDimension* dimension : dimensions) {
    if (dimension != nullptr) Change(table, *dimension, ids, option);
  }
  return ReductionRepair(table, selector, ids, log, false).Run();
}

bool MvSystemDimensioner::Change(MvProductTable* table, MvDimension& dimension, std::set<MvProductId>& ids,
                                 MvErrorLog* log, bool option) {
  if (table == nullptr) return false;
  Change(table, dimension, ids, option);
  return ReductionRepair(table, selector, ids, log, false).Run();
}

bool MvSystemDimensioner::Change(MvProductTable* table, MvCircDim dimension, std::set<MvProductId>& ids,
                                 MvErrorLog* log, bool) {
  if (table == nullptr) return false;
  // Unlike the general dimension change, this one leaves hatches out unless the caller put them in
  // ids.
  AddFollowers(table, ids, false);
  const double diameter = dimension.GetWidth();
  for (const MvProductId& id : ids) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr) continue;
    Resize(product, [&] { return selector->ResizeProduct(product, ids, diameter, diameter); },
           [&] { return selector->ResizeProduct(product, diameter, diameter, false); });
  }
  return ReductionRepair(table, selector, ids, log, false).Run();
}

void MvSystemDimensioner::Change(MvProductTable* table, MvDimension& dimension, std::set<MvProductId>& ids,
                                 bool option) {
  AddFollowers(table, ids, true);
  for (const MvProductId& id : ids) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr) continue;
    // The option reaches only the fallback: when the first request gives a product, it has no
    // effect.
    Resize(product, [&] { return selector->ResizeProductKeepOutlet(product, ids, dimension, dimension); },
           [&] { return selector->ResizeProduct(product, ids, dimension, dimension, -1, option); });
  }
}

// True means that the selector gave a product; one whose geometry does not hold is dropped and
// leaves the old product as it was.
bool MvSystemDimensioner::ChangeSingle(MvProduct* product, MvCircDim first, MvCircDim second) {
  if (product == nullptr) return false;
  const std::string series = selector->GetCurrent();
  selector->SetCurrent(product->setName);
  std::unique_ptr<MvProduct> resized(selector->ResizeProduct(product, first.GetWidth(), second.GetWidth(), true));
  if (resized != nullptr && resized->GeometryOK()) CopyData(product, resized.get());
  selector->SetCurrent(series);
  return resized != nullptr;
}

// The requests come as functions because they must run after the selector was switched to the
// product's own series and system; both are put back for the caller at the end.
void MvSystemDimensioner::Resize(MvProduct* product, const std::function<MvProduct*()>& request,
                                 const std::function<MvProduct*()>& fallback) {
  const std::string series = selector->GetCurrent();
  const std::string system = selector->GetSystem();
  selector->SetCurrent(product->setName);
  selector->SetSystem(product->systemName);
  std::unique_ptr<MvProduct> resized(request());
  // Only null leads to the fallback. A product with bad geometry does not, and the old size stays.
  if (resized == nullptr) resized.reset(fallback());
  if (resized != nullptr && resized->GeometryOK()) CopyData(product, resized.get());
  selector->SetCurrent(series);
  selector->SetSystem(system);
}

// What must survive the resize is first written onto resized, since the record read at the end
// replaces kept's fields; a field not carried over here may take the new product's value.
void MvSystemDimensioner::CopyData(MvProduct* kept, MvProduct* resized) {
  if (kept == nullptr || resized == nullptr) return;
  // Read into kept only a record of its own class, and put kept back as it was when the
  // record is refused half-way: a product must never be left half-read.
  if (kept->IsA() != resized->IsA()) return;
  // Taken before CopyJointsAndConnections rescales kept's soft joints, so that putting it back
  // undoes that as well.
  MvCopyFiler before;
  kept->OutFields(&before);

  resized->handle = kept->handle;
  resized->systemName = kept->systemName;
  resized->systemClass = kept->systemClass;
  resized->floor = kept->floor;
  resized->designStatus = kept->designStatus;
  resized->dimensionStatus = kept->dimensionStatus;
  resized->productNumber = kept->productNumber;
  resized->designFlow = kept->designFlow;
  resized->flow = kept->flow;
  resized->auxDouble2 = kept->auxDouble2;
  resized->autoInserted = kept->autoInserted;
  resized->positionLocked = kept->positionLocked;
  CopyJointsAndConnections(kept, resized);
  CopyDamperSetup(kept, resized);
  // Hard insulation is left to the resized product's own, except in the flat oval series, where
  // kept's is carried over whatever its kind.
  if (kept->insulation != nullptr && (!kept->insulation->IsHard() || IsFlatOvalSeries(*kept))) {
    std::unique_ptr<MvObject> copy(kept->insulation->Clone());
    // The clone stays owned by copy until the cast has succeeded, so a clone of another type is
    // freed, not leaked.
    if (auto* insulation = dynamic_cast<MvInsulation*>(copy.get())) {
      copy.release();
      resized->insulation.reset(insulation);
    }
  }
  MvCopyFiler record;
  resized->OutFields(&record);
  try {
    kept->InFields(&record);
  } catch (...) {
    // The flat oval and rectangular joint steps are left out here, as kept has its old size again.
    kept->InFields(&before);
    return;
  }
  MvProductBuilder::HandleFlatOvalJoints(kept);
  MvProductBuilder::HandleRectJoints(kept, MvProductBuilder::PlainRectJoint);
}

void MvSystemDimensioner::CopyDamperSetup(MvProduct* kept, MvProduct* resized) {
  auto* from = VFlowControler::Cast(kept);
  auto* to = VFlowControler::Cast(resized);
  if (from == nullptr || to == nullptr) return;
  to->setupFlow = from->setupFlow;
  to->setupPressure = from->setupPressure;
  to->setupKind = from->setupKind;
}

// Leaves kept with relative soft joint positions; CopyData must read a record into it afterwards,
// the new one or the saved one, to give it real positions again.
void MvSystemDimensioner::CopyJointsAndConnections(MvProduct* kept, MvProduct* resized) {
  const AcGePoint3d keptSize = kept->GetGeomSize();
  const AcGePoint3d resizedSize = resized->GetGeomSize();
  // A size of 0 in all directions gives nothing to scale by, and the positions are then copied as
  // they are.
  const bool scaled = !keptSize.isEqualTo(AcGePoint3d(0, 0, 0));
  // Side outlets keep their place relative to the size.
  if (scaled) ScaleSoftJoints(kept, keptSize, true);
  MvCopyFiler filer;
  // Writing and reading must use the same version, so it is set on the filer before the write and
  // on resized before the read.
  filer.SetVersion(kept->version);
  kept->OutFieldsJointsAndConns(&filer);
  resized->version = kept->version;
  resized->InFieldsJointsAndConns(&filer);
  // With an extent of 100 growing to 200, an outlet at 50 was written as 0.5 and becomes 100 here.
  if (scaled) ScaleSoftJoints(resized, resizedSize, false);
}
