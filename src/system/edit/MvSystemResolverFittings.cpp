// The small fittings put on one joint of a product: a straight piece on a male end, an
// insulation stop at a lined end, and a cap on a free end.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "selector/MvSelector.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircCleanCap.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectEndCap.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvUtil.h"

using namespace MvEndFittings;

namespace {

// A cap whose first axis leans less than this from the vertical points straight up or
// down; any other lies sideways.
constexpr double kUpright = 0.9999999;

// A circular cap: the end cap or the cleaning cap in the joint group of the end it
// closes, when the catalogue has one of that size.
std::unique_ptr<MvProduct> CircularCap(MvSelector* selector, MvProduct* product, MvJoint* joint, bool endCap) {
  std::string jointGroup;
  if (IsCircMale(joint)) {
    jointGroup = "Fe";
  } else if (IsCircFemale(joint)) {
    jointGroup = "Ma";
  } else if (IsTransfer(joint)) {
    jointGroup = "Te";
  } else {
    return nullptr;
  }
  MvObjectClass* capClass = endCap ? VCircEndCap::gpDesc : VCircCleanCap::gpDesc;
  std::unique_ptr<MvProduct> cap = Ask(selector, capClass, Diameter(joint), product->setName, jointGroup);
  // A cap made to the size but not found in the catalogue has no size text.
  if (cap != nullptr && cap->GetDimensionName().empty()) return nullptr;
  return cap;
}

}  // namespace

bool MvSystemResolver::AddSocketConnector(MvProductTable* table, MvSelector* selector, MvProduct* product,
                                          MvJoint* joint, int jointIndex, MvProduct*& piece) {
  if (table == nullptr || product == nullptr || joint == nullptr || product->IsStretchable()) return false;
  std::unique_ptr<MvProduct> straight;
  if (IsCircMale(joint)) {
    straight = Ask(selector, VCircStraight::gpDesc, Diameter(joint));
  } else if (IsFlatOvalMale(joint) || IsFlatOvalFlanged(joint)) {
    straight = Ask(selector, VFlatOvalStraight::gpDesc, {{"height", Height(joint)}, {"width", Width(joint)}});
  }
  if (straight == nullptr) return false;
  straight->SetLength(straight->MinLength());
  piece = PutAt(table, product, jointIndex, std::move(straight), product->GetGlobalJointSituation(jointIndex));
  return true;
}

bool MvSystemResolver::AddInsulationStop(MvProductTable* table, MvSelector* selector, MvProduct* product,
                                         MvJoint* joint, int jointIndex, double difference, MvProduct*& stop) {
  if (table == nullptr || product == nullptr || joint == nullptr) return false;
  std::unique_ptr<MvProduct> made;
  if (IsCircular(joint)) {
    const double diameter = Diameter(joint);
    made = Ask(selector, VCircInsulationStop::gpDesc, {{"diameter1", diameter}, {"diameter2", diameter - difference}},
               product->setName, IsCircFemale(joint) ? "MaMa" : "FeMa");
  } else if (IsFlatOval(joint)) {
    const double height = Height(joint);
    const double width = Width(joint);
    made = Ask(selector, VFlatOvalInsulationStop::gpDesc,
               {{"height1", height}, {"width1", width}, {"height2", height - difference}, {"width2", width - difference}},
               product->setName, IsFlatOvalFemale(joint) ? "FoMaFoMa" : "FoFeFoMa");
  }
  if (made == nullptr) return false;
  stop = PutAt(table, product, jointIndex, std::move(made), joint->situation);
  // The plain product that the stop leads down to is asked for next, in the plain series.
  selector->SetCurrent(NormalizeSeriesName(stop->setName));
  return true;
}

bool MvSystemResolver::InsertCap(MvProductTable& table, MvSelector* selector, MvProduct* product, int jointIndex,
                                 bool endCap) {
  if (product == nullptr || product->connections.Find(jointIndex)) return false;
  MvJoint* joint = JointAt(*product, jointIndex);
  if (joint == nullptr || !joint->IsHard()) return false;
  const MvSituation end = product->GetGlobalJointSituation(jointIndex);

  std::unique_ptr<MvProduct> cap;
  if (IsCircular(joint)) {
    cap = CircularCap(selector, product, joint, endCap);
  } else if (IsRectangular(joint)) {
    cap = Ask(selector, VRectEndCap::gpDesc, {{"b", Height(joint)}, {"a", Width(joint)}});
    if (cap != nullptr) {
      for (const auto& [index, capJoint] : cap->joints.GetEntries()) cap->RotateToSituation(index, end, true);
    }
  } else if (IsFlatOval(joint)) {
    cap = Ask(selector, VFlatOvalEndCap::gpDesc, {{"height", Height(joint)}, {"width", Width(joint)}},
              product->setName, IsFlatOvalMale(joint) ? "FoFe" : "FoMa");
    if (cap != nullptr) {
      cap->RotateToSituation(0, end, true);
      // A section standing on its narrow side: the cap turns with it.
      if (Height(joint) > Width(joint)) cap->situation.yAxis.rotateBy(std::numbers::pi / 2, cap->situation.xAxis);
    }
  }
  if (cap == nullptr) return false;

  MvProduct* added = cap.release();
  table.AddProduct(added);
  if (!ConnectWithReductionCheck(&table, selector, product, added, jointIndex, 0, false, false, "", false, true)) {
    // Whatever the failed try joined it to lets go of it before it goes.
    added->DisconnectAll(&table);
    table.DeleteProduct(added->GetId());
    return false;
  }
  MvProductConnection* connection = nullptr;
  if (MvProduct* neighbour = added->GetConnProduct(0, &table, connection)) {
    added->RotateToSituation(0, neighbour->GetGlobalJointSituation(connection->otherJointIndex), true);
  }
  if (IsCircular(joint) && std::abs(added->situation.xAxis.z) < kUpright) {
    // A cap lying sideways keeps its second axis level.
    AcGeVector3d level(added->situation.xAxis.x, added->situation.xAxis.y, 0);
    level.rotateBy(std::numbers::pi / 2, AcGeVector3d::kZAxis);
    added->situation.yAxis = level.normal();
  }
  return true;
}
