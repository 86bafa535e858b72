/*
 * Gives curved-branch fittings their shared sizes, defaults, checks and joint placement. Derived
 * classes choose the joint indices and sides and call these helpers from their own overrides. The
 * origin lies on the branches' centre line, so a change of h, r or m moves the inlet joint, and a
 * change of b or r moves the branches.
 */
#include "products/rectangular/VRectCurvedBranchBase.h"

#include <numbers>

#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

// The radius of a dovetail without one in "PT" (mm).
constexpr double kCurvedBranchPortugueseRadius = 150.0;

}  // namespace

void VRectCurvedBranchBase::ResetBranchMembers() {
  section.Set(0.0, 0.0);
  branchWidth = inletLength = radius = 0.0;
  angle = std::numbers::pi / 2;
  setName = MvSeriesRect;
}

void VRectCurvedBranchBase::DefaultBranch(bool portugueseRadius) {
  if (branchWidth <= 0) branchWidth = section.GetWidth();
  if (inletLength <= 0) inletLength = 0;
  // This test must precede the general one: once it has set 150, the radius is positive and the
  // proportions' value is not taken.
  if (portugueseRadius && radius <= 0 && MvRegUnits::GetCountryName() == "PT") {
    radius = kCurvedBranchPortugueseRadius;
  }
  if (radius <= 0) radius = RectBranchRadius();
}

bool VRectCurvedBranchBase::BranchOK() const {
  return section.GetHeight() > 0 && section.GetWidth() > 0 && branchWidth > 0 && angle > 0 && radius > 0 &&
         inletLength >= 0;
}

void VRectCurvedBranchBase::PlaceInlet(int index) {
  PlaceRectJoint(joints, index, section,
                 MvSituation(AcGePoint3d(0, -inletLength - radius - branchWidth / 2, 0), AcGeVector3d(0, -1, 0),
                             AcGeVector3d(1, 0, 0)));
}

void VRectCurvedBranchBase::PlaceBranch(int index, double side) {
  PlaceRectJoint(joints, index, MvRectDim(section.GetHeight(), branchWidth),
                 MvSituation(AcGePoint3d(side * (section.GetWidth() / 2 + radius), 0, 0),
                             AcGeVector3d(side, 0, 0), AcGeVector3d(0, -side, 0)));
}

void VRectCurvedBranchBase::GetParams(std::vector<double>& params) {
  params = {section.GetWidth(), section.GetHeight(), branchWidth, angle, radius, inletLength};
}

std::string VRectCurvedBranchBase::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(section.GetWidth()).Number(section.GetHeight()).Number(branchWidth);
  name.Number(angle).Number(radius).Number(inletLength);
  return name.Text();
}
