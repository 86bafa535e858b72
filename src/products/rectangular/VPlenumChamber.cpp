/*
 * Gives a closed rectangular box its end joints, its faces, its surface and its article text. The
 * constructor with sizes makes the joints first, then sets the sizes, then has the joints placed
 * from them. Area, end faces and text are computed from the section and the length at each call,
 * so nothing derived has to be kept in step.
 */
#include "products/rectangular/VPlenumChamber.h"

#include "joint/VUnconnectableRectJoint.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VPlenumChamber, "VPlenumChamber", "VRectSideProduct")

VPlenumChamber::VPlenumChamber() { VPlenumChamber::Initialize(); }

VPlenumChamber::VPlenumChamber(double height, double width, double length) {
  VPlenumChamber::Initialize();
  dimension.Set(height, width);
  this->length = length;
  VPlenumChamber::UpdateJointStructure();
}

void VPlenumChamber::Initialize() {
  ResetJoints<VUnconnectableRectJoint, VUnconnectableRectJoint>(joints);
  setName = MvSeriesRect;
}

bool VPlenumChamber::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "b");
  return true;
}

double VPlenumChamber::Area(double t) {
  // A chamber 400 wide, 300 high and 500 long with t = 50 counts as 500 by 400 by 600: 1,080,000
  // for the four long walls and 400,000 for the two ends.
  const double w = GetWidth() + 2 * t;
  const double h = GetHeight() + 2 * t;
  return 2 * (w + h) * (length + 2 * t) + 2 * w * h;
}

void VPlenumChamber::GetLocalSides(std::vector<MvRectSide>& sides) {
  VRectStraightBase::GetLocalSides(sides);
  const AcGeVector3d y(0, 1, 0);
  // The cross product of the two axes points out of the chamber: -x at this end, +x at the other.
  sides.push_back({MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(0, 0, 1), y), GetHeight(), GetWidth()});
  sides.push_back({MvSituation(AcGePoint3d(length / 2, 0, 0), AcGeVector3d(0, 0, -1), y), GetHeight(), GetWidth()});
}

std::string VPlenumChamber::GetDimensionName() {
  const std::string country = MvRegUnits::GetCountryName();
  // Only Denmark and Sweden name the (unconnectable, so unnamed) end.
  const bool namesFlange = country == "DK" || country == "SE";
  std::string pattern = namesFlange ? RectPatternName(*this, {0}) : RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  // "BOX" whatever the code, with blanks but in Denmark.
  MvRectName name("BOX", country == "DK" ? "-" : " ");
  name.Number(GetWidth()).Number(GetHeight()).Number(length);
  if (namesFlange) name.Flanges(*this, {0});
  return name.Text();
}
