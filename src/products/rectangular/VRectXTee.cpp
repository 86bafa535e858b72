/*
 * Holds the sizes of a cross-shaped duct piece and derives its four joints, its file record, its
 * published parameters and its name from them. Setting a size or applying the defaults moves no
 * joint, so UpdateJointStructure has to run afterwards; InFields does so itself. One field list
 * serves both reading and writing, which keeps the two in step.
 */
#include "products/rectangular/VRectXTee.h"

#include <algorithm>

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectXTee, "VRectXTee", "VRectSideProduct")

VRectXTee::VRectXTee() { VRectXTee::Initialize(); }

void VRectXTee::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged, VRectFlanged, VRectFlanged>(joints);
  section.Set(0.0, 0.0);
  runWidth = secondBranchWidth = length = branchLength = runLength = 0.0;
  setName = MvSeriesRect;
}

// The order here is the record's order, so changing it would make existing records load into the
// wrong sizes. The entries have to refer to the members, because InFields reads through this
// temporary array.
std::array<MvRectField, 6> VRectXTee::Fields() {
  return {MvRectField::Section("b", "a", section), MvRectField::Real("h", runWidth),
          MvRectField::Real("d", secondBranchWidth), MvRectField::Real("l", length),
          MvRectField::Real("m", branchLength),     MvRectField::Real("n", runLength)};
}

// The published order differs from the record's, so this list is kept apart from Fields().
void VRectXTee::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  const std::array<MvRectField, 6> published = {
      MvRectField::Section("b", "a", section), MvRectField::Real("l", length),
      MvRectField::Real("m", branchLength),    MvRectField::Real("n", runLength),
      MvRectField::Real("h", runWidth),        MvRectField::Real("d", secondBranchWidth)};
  ExchangeRectFields(map, published);
}

void VRectXTee::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectXTee::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  // The joints depend on the sizes just read, so they are placed last.
  UpdateJointStructure();
}

// Only sizes that are not positive are filled in. The length comes last because it builds on the
// run width and the branch length: with h = 400 and m = 100, a length below 500 would leave the
// second branch less than nothing and becomes 600, while exactly 500 is kept.
void VRectXTee::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  const double b = section.GetWidth();
  if (runWidth <= 0) runWidth = b;
  if (secondBranchWidth <= 0) secondBranchWidth = b;
  if (branchLength <= 0) branchLength = RectBranchRadius();
  if (runLength <= 0) runLength = RectBranchRadius();
  // The second branch as long as the first.
  if (length < runWidth + branchLength) length = runWidth + 2 * branchLength;
}

void VRectXTee::UpdateJointStructure() {
  const double a = section.GetHeight(), b = section.GetWidth(), h = runWidth;
  const AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  const MvRectDim run(a, h);
  PlaceRectJoint(joints, 0, run, MvSituation(AcGePoint3d(-b / 2 - runLength, 0, 0), -x, y));
  // The branch ends are measured from the run's centre line, hence the h / 2. With h = 300, m =
  // 100 and l = 500 this joint lies at y = -250 and joint 3 at y = 250, exactly l apart.
  PlaceRectJoint(joints, 1, section, MvSituation(AcGePoint3d(0, -branchLength - h / 2, 0), -y, x));
  PlaceRectJoint(joints, 2, run, MvSituation(AcGePoint3d(b / 2 + runLength, 0, 0), x, -y));
  PlaceRectJoint(joints, 3, MvRectDim(a, secondBranchWidth),
                 MvSituation(AcGePoint3d(0, length - branchLength - h / 2, 0), y, x));
}

void VRectXTee::GetParams(std::vector<double>& params) {
  params = {section.GetWidth(), section.GetHeight(), runWidth, length};
}

// The letters have to match the sections UpdateJointStructure gives the same joints.
bool VRectXTee::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "h");
  AddJointSize(map, 1, "a", "b");
  AddJointSize(map, 2, "a", "h");
  AddJointSize(map, 3, "a", "d");
  return true;
}

double VRectXTee::MaxSideLength() {
  return std::max({section.GetHeight(), section.GetWidth(), secondBranchWidth, runWidth});
}

bool VRectXTee::GeometryOK() {
  const double a = section.GetHeight(), b = section.GetWidth();
  // The second branch may be no wider than the first.
  return a > 0 && b > 0 && runWidth > 0 && secondBranchWidth > 0 && b >= secondBranchWidth && length >= 0;
}

// A name from the pattern wins; the plain b, a, h, l is only the fallback.
std::string VRectXTee::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(section.GetWidth()).Number(section.GetHeight()).Number(runWidth).Number(length);
  return name.Text();
}
