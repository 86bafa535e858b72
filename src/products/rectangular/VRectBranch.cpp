/*
 * Keeps the branch's sizes and derives its joints, name and sheet area from them. The constructor
 * and InFields end with UpdateJointStructure, which hands the sizes to the joints; SetDefaultData
 * leaves that call to its caller. Reading a record also makes sure that joint 0 is a grasping
 * joint before anything is placed.
 */
#include "products/rectangular/VRectBranch.h"

#include <algorithm>
#include <cmath>

#include "product/VRectFlanged.h"
#include "joint/VRectGrasp.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectBranch, "VRectBranch", "VProduct")

namespace {

// How much wider the wall end is than the branch end, and the length, by default (mm;
// outside Denmark in the user's unit).
constexpr double kBranchWidening = 100.0;
constexpr double kBranchLength = 100.0;

}  // namespace

VRectBranch::VRectBranch() { VRectBranch::Initialize(); }

VRectBranch::VRectBranch(double d, double a, double b, double l) : openingWidth(b), length(l) {
  VRectBranch::Initialize();
  dimension.Set(d, a);
  VRectBranch::UpdateJointStructure();
}

void VRectBranch::Initialize() {
  ResetJoints<VRectGrasp, VRectFlanged>(joints);
  setName = MvSeriesRect;
}

std::array<MvRectField, 3> VRectBranch::Fields() {
  return {MvRectField::Section("a", "d", dimension), MvRectField::Real("b", openingWidth),
          MvRectField::Real("l", length)};
}

void VRectBranch::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectBranch::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectBranch::MakeJoint0Grasp() {
  const MvJoint* old = std::as_const(joints)[0u];
  if (VRectGrasp::Cast(old) != nullptr) return;
  auto* grasp = new VRectGrasp;
  if (old != nullptr) {
    // Only the common MvJoint part is copied, so the new joint keeps its own kind; a size is taken
    // over only from a rectangular joint.
    static_cast<MvJoint&>(*grasp) = *old;
    if (const auto* rectangular = dynamic_cast<const MvRectJoint*>(old)) grasp->dimension.Set(rectangular->dimension);
  }
  // When Replace does not succeed, the new joint is inserted at index 0 instead.
  if (!joints.Replace(0, grasp)) joints.Insert(grasp, 0);
}

void VRectBranch::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  MakeJoint0Grasp();
  UpdateJointStructure();
}

void VRectBranch::SetDefaultData() {
  VProduct::SetDefaultData();
  const double d = dimension.GetHeight();
  // In Denmark b is overwritten even when it was set: d = 200 gives 300. Elsewhere a b above 0 is
  // kept. The section must therefore be known before this runs.
  if (MvRegUnits::GetCountryName() == "DK") {
    openingWidth = d + kBranchWidening;
  } else if (openingWidth <= 0) {
    openingWidth = d + RectMeasureDefault(kBranchWidening);
  }
  if (length <= 0) length = RectMeasureDefault(kBranchLength);
}

void VRectBranch::UpdateJointStructure() {
  const double a = dimension.GetWidth();
  PlaceRectJoint(joints, 0, MvRectDim(a, openingWidth),
                 MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  PlaceRectJoint(joints, 1, MvRectDim(a, dimension.GetHeight()),
                 MvSituation(AcGePoint3d(length / 2, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}

AcGePoint3d VRectBranch::GetCenter() { return AcGePoint3d(-length / 2, 0, 0).transformBy(GetMatrix()); }

void VRectBranch::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), openingWidth, length};
}

bool VRectBranch::GeometryOK() {
  return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && openingWidth > 0 && length > 0;
}

bool VRectBranch::Flip(MvProductTable*) {
  // The old a and d are read first because Set overwrites both. With a = 300, d = 200 and b = 300
  // the turn gives a = 200, d = 300 and b = 300 + 300 - 200 = 400, so b - d is 100 before and
  // after.
  const double a = dimension.GetWidth(), d = dimension.GetHeight();
  situation.yAxis = situation.yAxis.crossProduct(situation.xAxis);
  dimension.Set(a, d);
  openingWidth += a - d;
  return true;
}

bool VRectBranch::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "d");
  AddJointSize(map, 1, "a", "d");
  return true;
}

double VRectBranch::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }

double VRectBranch::Area(double t) {
  const double a = dimension.GetWidth(), d = dimension.GetHeight(), b = openingWidth;
  const double slant = std::hypot(length, b - d);
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) return 2 * (a + b) * slant;
  // Both a and b grow by 2t, so their sum grows by 4t: a = 200, b = 300 and t = 10 give a
  // perimeter of 2·540 = 1080 instead of 1000.
  return 2 * (a + b + 4 * t) * slant;
}

std::string VRectBranch::GetDimensionName() {
  // Joint 1 is the flanged one, so only its flange text is asked for; b closes the name after it.
  std::string pattern = RectPatternName(*this, {1});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight()).Number(length).Flanges(*this, {1});
  return name.Number(openingWidth).Text();
}
