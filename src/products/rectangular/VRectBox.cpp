/*
 * Turns a box's three sizes into its record, name, surface and six faces. Fields() is the single
 * list behind reading, writing and publishing, so a size added there reaches all three. LocalFaces
 * lays the faces out around the box's centre, and GetSides carries them into world coordinates,
 * where taps are tested and moved.
 */
#include "products/rectangular/VRectBox.h"

#include <algorithm>

#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "products/rectangular/VRectStraightBase.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectBox, "VRectBox", "VRectSideProduct")

VRectBox::VRectBox() { VRectBox::Initialize(); }

VRectBox::VRectBox(double height, double width, double length) : width(width), height(height), length(length) {
  VRectBox::Initialize();
}

void VRectBox::Initialize() {
  ResetJoints<>(joints);
  setName = MvSeriesRect;
}

// The order here is the order in the record, so moving an entry would make stored boxes read back
// with swapped sizes.
std::array<MvRectField, 3> VRectBox::Fields() {
  return {MvRectField::Real("a", width), MvRectField::Real("b", height), MvRectField::Real("l", length)};
}

void VRectBox::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
}

void VRectBox::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectBox::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

AcGePoint3d VRectBox::GetGeomSize() { return AcGePoint3d(length / 2, width / 2, height / 2); }

void VRectBox::GetParams(std::vector<double>& params) { params = {height, width, length}; }

double VRectBox::MaxSideLength() { return std::max({width, height, length}); }

// Each size grows by 2t because both opposite faces move out by t. For 200 x 100 x 500 and t = 10
// the walls give 2·(220 + 120)·520 = 353600 and the ends 2·220·120 = 52800, together 406400.
double VRectBox::Area(double t) {
  const double w = width + 2 * t;
  const double h = height + 2 * t;
  return 2 * (w + h) * (length + 2 * t) + 2 * w * h;
}

std::string VRectBox::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(width).Number(height).Number(length);
  return name.Text();
}

std::array<MvRectSide, 6> VRectBox::LocalFaces(double pieceLength) const {
  const std::array<MvRectSide, 4> walls = RectLongWalls(width, height, pieceLength);
  const AcGeVector3d y(0, 1, 0);
  // The axes of each end face are chosen so that their cross product points out of the box: y × -z
  // is -x at the start, y × z is +x at the far end.
  return {walls[0], walls[1], walls[2], walls[3],
          MvRectSide{MvSituation(AcGePoint3d(-length / 2, 0, 0), y, AcGeVector3d(0, 0, -1)), width, height},
          MvRectSide{MvSituation(AcGePoint3d(length / 2, 0, 0), y, AcGeVector3d(0, 0, 1)), width, height}};
}

void VRectBox::GetLocalSides(std::vector<MvRectSide>& sides) {
  const std::array<MvRectSide, 6> faces = LocalFaces(length);
  sides.assign(faces.begin(), faces.end());
}

std::array<MvRectSide, 6> VRectBox::GetSides(const MvSituation& placement, double pieceLength) const {
  std::array<MvRectSide, 6> faces = LocalFaces(pieceLength);
  TransformSides(faces, placement.GetMatrix());
  return faces;
}

bool VRectBox::SoftJointPositionIsValid(const MvSituation& placement, double pieceLength, const MvSituation& joint,
                                        bool) const {
  return OnAnySide(GetSides(placement, pieceLength), joint.origin);
}

void VRectBox::SetJointPosition(AcGePoint3d point, int index) {
  // The faces and the point are both in world coordinates here.
  if (MoveSoftJoint(point, index, GetSides(situation, length))) return;
  MvProduct::SetJointPosition(point, index);
}
