/*
 * Places a tap's mouth and its 45 degree outlet from the branch section and height1. The angle
 * member is carried beside this geometry for publishing and the parameter vector, while the joints
 * use the constant.
 */
#include "products/flatoval/VFlatOvalLateralTap.h"

#include <cmath>
#include <numbers>

#include "catalogue/MvProportionValues.h"
#include "object/ExchangeMap.h"
#include "products/flatoval/MvFlatOvalRules.h"

MV_DEFINE_CLASS(VFlatOvalLateralTap, "VFlatOvalLateralTap", "VFlatOvalSaddle")

namespace {

constexpr double kLateralAngle = std::numbers::pi / 4;

}  // namespace

VFlatOvalLateralTap::VFlatOvalLateralTap() { VFlatOvalLateralTap::Initialize(); }

VFlatOvalLateralTap::VFlatOvalLateralTap(double height, double width, double height1) : VFlatOvalLateralTap() {
  SetSizes(height, width, height1);
}

void VFlatOvalLateralTap::Initialize() { angle = kLateralAngle; }

MvObject* VFlatOvalLateralTap::Clone() {
  MvObject* copy = VFlatOvalSaddle::Clone();
  // The record does not hold the angle, so it is carried over by hand; a null copy fails the cast
  // and is returned as null.
  if (auto* tap = dynamic_cast<VFlatOvalLateralTap*>(copy)) tap->angle = angle;
  return copy;
}

void VFlatOvalLateralTap::InFields(MvFiler* filer) {
  VFlatOvalSaddle::InFields(filer);
  angle = kLateralAngle;
}

void VFlatOvalLateralTap::Exchange(ExchangeMap* map) {
  VFlatOvalSaddle::Exchange(map);
  AddExchangeItem(map, "angle", &angle);
}

AcGePoint3d VFlatOvalLateralTap::GetCenter() {
  return AcGePoint3d(-height1 / 2, 0, 0).transformBy(GetMatrix());
}

void VFlatOvalLateralTap::GetParams(std::vector<double>& params) {
  VFlatOvalSaddle::GetParams(params);
  params.push_back(angle);
}

void VFlatOvalLateralTap::UpdateJoints() {
  // Always at 45 degrees: the angle member is not read.
  const double width = dimension.GetWidth();
  // The tangent is 1 here, so a width of 200 gives 100 plus the proportions' addition.
  const double along = width / 2 * std::tan(kLateralAngle) + FlatOvalProportions().foLateralTapAddition;
  const AcGePoint3d outlet(along * std::cos(kLateralAngle), along * std::sin(kLateralAngle) + height1 / 2, 0);
  // A width of 200 stretches to about 282.8 at the mouth. The outlet faces 45 degrees and its
  // second axis lies at 135, which keeps the two perpendicular.
  PlaceTap(MvFlatOvalDim(dimension.GetHeight(), width / std::sin(kLateralAngle)),
           MvSituation(outlet, AcGeVector3d(std::cos(kLateralAngle), std::sin(kLateralAngle), 0),
                       AcGeVector3d(std::cos(3 * kLateralAngle), std::sin(3 * kLateralAngle), 0)));
}
