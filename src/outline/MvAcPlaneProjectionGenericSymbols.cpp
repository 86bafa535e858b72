// The generic symbol pass: block references of the symbol drawings of generic products,
// turned into the products' plan frames and scaled by their symbol scales.
#include <cmath>
#include <memory>
#include <numbers>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbHostApplicationServices.h"
#include "dataproduct/VGenericProduct.h"
#include "host/MvAcBlocks.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/OutlineTarget.h"
#include "product/MvProductTable.h"
#include "util/ArxObjectHolder.h"

namespace {

constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
constexpr const char* kDefaultSymbol = "VALVE";
// Below this length a flattened axis is taken for none (the axis was vertical).
constexpr double kFlatAxisLength = 1e-7;
// How far from a right angle two axes may be and still count as perpendicular.
constexpr double kRightAngleTolerance = 1e-10;

bool IsRightAngle(const AcGeVector3d& a, const AcGeVector3d& b) {
  return std::abs(a.angleTo(b) - std::numbers::pi / 2.0) <= kRightAngleTolerance;
}

// The placement the symbol drawing's frame (its third joint description along y, when
// it has one) is carried onto: the product's plan frame, y along its third joint.
void TurnToPlanFrame(VGenericProduct& product, VGenericProduct& clone, MvSituation placement,
                     const MvFlatRepDefinition& definition) {
  MvSituation symbolFrame;
  if (product.joints.size() >= 3) {
    placement.yAxis = product.GetGlobalJointSituation(2).xAxis;
    if (definition.joints.size() > 2) symbolFrame.yAxis = definition.joints[2].direction;
  }
  placement = MakePlanFrame(placement);
  symbolFrame = MakePlanFrame(symbolFrame);
  MvSituation turned;
  turned.TransformBy(symbolFrame.GetMatrix().inverse());
  turned.TransformBy(placement.GetMatrix());
  turned.origin = clone.situation.origin;
  clone.situation = turned;
}

}  // namespace

MvSituation MakePlanFrame(const MvSituation& frame) {
  AcGeVector3d x = frame.xAxis;
  x.z = 0.0;
  x.normalize();
  if (x.length() < kFlatAxisLength) {
    MvSituation result = frame;
    if (!IsRightAngle(frame.xAxis, frame.yAxis)) result.yAxis = frame.xAxis.perpVector();
    return result;
  }
  AcGeVector3d y = frame.yAxis;
  y.z = 0.0;
  if (y.length() < kFlatAxisLength) {
    y = x.crossProduct(AcGeVector3d::kZAxis);
  } else if (!IsRightAngle(x, y)) {
    const AcGeVector3d old = y;
    y = x.crossProduct(AcGeVector3d::kZAxis);
    if (old.angleTo(y) > std::numbers::pi / 2.0) y = -y;
  }
  return MvSituation(frame.origin, x, y);
}

bool MvAcPlaneProjectionCreator::InsertSymbolBlock(const char* name, AcDbObjectId& id) {
  const std::string folder = VGenericProduct::SymbolFolder();
  const std::string symbol = name == nullptr || *name == '\0' ? kDefaultSymbol : name;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  {
    ArxObjectHolder<AcDbBlockTable> table;
    if (working == nullptr || working->getBlockTable(table.slot(), AcDb::kForRead) != Acad::eOk) return false;
  }
  // A symbol an earlier product brought into the drawing is used again: inserting its
  // name a second time would be refused and leave the later product without a symbol.
  return MvAcGetOrLoadBlock(working, folder, symbol, id);
}

void MvAcPlaneProjectionCreator::InsertGenericSymbols(MvProductTable* table,
                                                      std::map<MvProductId, MvProductId>& replacedProducts) {
  if (table == nullptr || target == nullptr) return;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    auto* product = VGenericProduct::Cast(it.GetCurrentProduct());
    if (product == nullptr) continue;
    std::unique_ptr<MvObject> copy(product->Clone());
    VGenericProduct* clone = VGenericProduct::Cast(copy.get());
    if (clone == nullptr) return;
    const MvSituation placement = clone->situation;
    const AcGeVector3d x = clone->situation.xAxis;
    const bool horizontal = std::abs(x.dotProduct(AcGeVector3d::kZAxis)) < 0.5;
    const AcGeVector3d level = x.crossProduct(-AcGeVector3d::kZAxis);
    clone->situation.yAxis = clone->situation.yAxis.dotProduct(level) >= 0.0 ? level : -level;
    const char* name = clone->Query2dReplacement(horizontal, false);
    const MvFlatRepDefinition* definition =
        (horizontal ? product->horizontalFlatRep : product->verticalFlatRep).get();
    if (definition != nullptr && product->joints.size() >= 2) TurnToPlanFrame(*product, *clone, placement, *definition);
    AcDbObjectId block;
    if (name == nullptr || !InsertSymbolBlock(name, block)) continue;
    const AcGePoint3d origin = clone->situation.origin;
    const AcGePoint3d onPlane(origin.x, origin.y, 0.0);
    auto* reference = new AcDbBlockReference(onPlane, block);
    ArxObjectHolder<AcDbBlockReference> holder(reference);
    reference->setBlockTransform(clone->GetMatrix());
    reference->setPosition(onPlane);
    reference->setScaleFactors(AcGeScale3d(product->symbolScaleX, product->symbolScaleY, 1.0));
    target->Append(reference);
    ApplyOutlineStyle(reference, clone, displayKind, kContinuous);
    replacedProducts[product->GetId()] = product->GetId();
  }
}
