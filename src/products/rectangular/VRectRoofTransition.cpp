/*
 * Describes an upright duct piece through a roof and derives its joints, local heights, grip
 * point, surface and article text from one section, two lengths and an angle. The section's
 * members are crossed against the parameter names, and the table in Fields fixes that pairing for
 * exchange, writing and reading. The joints are placed after construction with sizes and after
 * reading.
 */
#include "products/rectangular/VRectRoofTransition.h"

#include <algorithm>

#include "product/VRectFlanged.h"
#include "product/MvGrip.h"
#include "products/rectangular/MvRectJoints.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectRoofTransition, "VRectRoofTransition", "VProduct")

VRectRoofTransition::VRectRoofTransition() { VRectRoofTransition::Initialize(); }

VRectRoofTransition::VRectRoofTransition(double width, double height, double length, double length1, double angle)
    : length(length), length1(length1), angle(angle) {
  // Initialize leaves length, length1 and angle alone, so the initializer list can set them before
  // it runs; resetting them there would lose the arguments.
  VRectRoofTransition::Initialize();
  dimension.Set(width, height);
  VRectRoofTransition::UpdateJointStructure();
}

void VRectRoofTransition::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged>(joints);
  SetJointTypes();
  setName = MvSeriesRect;
}

std::array<MvRectField, 4> VRectRoofTransition::Fields() {
  return {MvRectField::Section("height", "width", dimension), MvRectField::Real("length", length),
          MvRectField::Real("length1", length1), MvRectField::Real("angle", angle)};
}

void VRectRoofTransition::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectRoofTransition::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectRoofTransition::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectRoofTransition::UpdateJointStructure() {
  // The bottom joint faces down and the top joint up, each out of the piece, and both carry the
  // same section.
  PlaceRectJoint(joints, 0, dimension,
                 MvSituation(AcGePoint3d(0, 0, -length / 2), AcGeVector3d(0, 0, -1), AcGeVector3d(0, -1, 0)));
  PlaceRectJoint(joints, 1, dimension,
                 MvSituation(AcGePoint3d(0, 0, length / 2), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0)));
}

double VRectRoofTransition::GetLocalHeight(HeightLocation location) {
  switch (location) {
    case eTop:
      return length / 2;
    case eCenterLine:
      // The roof line is measured down from the top: length 1000 and length1 300 put it at 500 -
      // 300 = 200.
      return length / 2 - length1;
    case eBottom:
      return -length / 2;
  }
  return 0.0;
}

void VRectRoofTransition::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length, length1, angle};
}

bool VRectRoofTransition::GeometryOK() { return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && length > 0; }

void VRectRoofTransition::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(dimension.GetWidth() / 2, 0, length / 2 - length1), "Insertion");
}

double VRectRoofTransition::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }

double VRectRoofTransition::Area(double t) {
  return RectWallsArea(dimension.GetWidth(), dimension.GetHeight(), length, t);
}

std::string VRectRoofTransition::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  // The first number is the value called "height", because the section's width member holds it.
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight());
  if (MvRegUnits::GetCountryName() != "DK") return name.Number(length).Text();
  name.Number(RadToDeg(angle)).Number(length1);
  // The name with the word added comes back as a separate object, so the numbers and flanges that
  // follow the word must go to that object.
  MvRectName marked = RectNameWithWord(name, "PERF");
  marked.Number(length);
  MvRectName finished = RectNameWithWord(marked, "N");
  finished.Flanges(*this, {0, 1});
  return finished.Text();
}
