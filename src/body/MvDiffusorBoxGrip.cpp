/*
 * Converts between the box's boxRotation and a grip point: one function turns the angle into a
 * local point, the other a dragged point into the angle. Both measure from +Y about +Z, so they
 * must change together.
 */
#include "body/MvDiffusorBoxGrip.h"

#include "acge/AcGePlane.h"
#include "acge/AcGeVector3d.h"
#include "product/MvProduct.h"
#include "products/terminal/VRectDiffusorCircBox.h"

namespace {

// The grip's distance from the axis when the box publishes no positive width.
constexpr double kFallbackReach = 10.0;

VTerminalCombination* DiffusorBox(MvProduct* product) {
  return product != nullptr && product->IsKindOf(VRectDiffusorCircBox::Desc()) ? VTerminalCombination::Cast(product)
                                                                               : nullptr;
}

}  // namespace

bool GetDiffusorBoxRotationGrip(MvProduct* product, AcGePoint3d& point) {
  VTerminalCombination* box = DiffusorBox(product);
  if (box == nullptr) return false;
  MvObject::DataMap data;
  box->GetData(data);
  const auto width = data.find("width3");
  // A missing width3 counts as 0 and so takes the fallback; a width of 300 gives 150.
  const double reach = width != data.end() ? width->second / 2 : 0.0;
  AcGePoint3d grip(0, reach > 0 ? reach : kFallbackReach, 0);
  grip.rotateBy(box->boxRotation, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  point = grip;
  return true;
}

void MoveDiffusorBoxRotationGrip(MvProduct* product, AcGePoint3d& point) {
  VTerminalCombination* box = DiffusorBox(product);
  if (box == nullptr) return;
  // This comes before the projection because the plane is the local XY plane.
  point.transformBy(box->situation.GetMatrix().inverse());
  point = point.orthoProject(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis));
  // Only the direction counts, not the distance; a point on local -X gives π/2.
  box->boxRotation = AcGeVector3d::kYAxis.angleTo(point.asVector(), AcGeVector3d::kZAxis);
}
