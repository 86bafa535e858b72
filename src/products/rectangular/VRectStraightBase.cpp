/*
 * Keeps a straight rectangular piece consistent: section and length are the source, and the end
 * joints, the four long walls and the record are derived from them. Whatever changes the section
 * or length must be followed by UpdateJointStructure, as InFields and SetLength do. The walls are
 * computed afresh for each question, in product coordinates or moved by a placement, so a stretch
 * can be tested against a piece that does not exist yet.
 */
#include "products/rectangular/VRectStraightBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogue/MvProportions.h"
#include "joint/MvRectJoint.h"
#include "products/rectangular/MvRectJoints.h"

namespace {

// Without a proportion table (mm).
constexpr double kFallbackMinLength = 10.0;
// How far in front of a wall its centre point lies (mm).
constexpr double kSurfacePointOffset = 10.0;

MvRectSide LongWall(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis, double length,
                double width) {
  return {MvSituation(origin, xAxis, yAxis), length, width};
}

}  // namespace

// The second axis of each wall is chosen so that x cross that axis points out of the box. For
// width 400, height 200 and length 1000 the top lies at z = 100 and measures 1000 by 400, and the
// +y wall lies at y = 200 and measures 1000 by 200.
std::array<MvRectSide, 4> RectLongWalls(double width, double height, double length) {
  const AcGeVector3d x(1, 0, 0);
  return {LongWall(AcGePoint3d(0, 0, height / 2), x, AcGeVector3d(0, 1, 0), length, width),
          LongWall(AcGePoint3d(0, 0, -height / 2), x, AcGeVector3d(0, -1, 0), length, width),
          LongWall(AcGePoint3d(0, width / 2, 0), x, AcGeVector3d(0, 0, -1), length, height),
          LongWall(AcGePoint3d(0, -width / 2, 0), x, AcGeVector3d(0, 0, 1), length, height)};
}

std::array<MvRectField, 2> VRectStraightBase::Fields() {
  // Reading, writing and publishing share this list, so its order is the record's order; swapping
  // the entries would misread stored products.
  return {MvRectField::Section("a", "b", dimension), MvRectField::Real("l", length)};
}

void VRectStraightBase::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectStraightBase::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectStraightBase::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectStraightBase::SetLength(double value) {
  const double minimum = MinLength();
  // The code is filled in before the name is renewed, because a derived class may build the name
  // from it. The new length is stored before both the name and the joints for the same reason:
  // they are worked out from it.
  if (model.empty()) model = DefaultProductCode();
  length = value >= minimum ? value : minimum;  // a NaN takes the minimum too
  productSizeName = GetDimensionName();
  UpdateJointStructure();
}

double VRectStraightBase::MinLength() {
  if (pProportions == nullptr) return kFallbackMinLength;
  return pProportions->Values().rectStraightMinLength;
}

AcGePoint3d VRectStraightBase::GetGeomSize() { return AcGePoint3d(length / 2, GetWidth() / 2, GetHeight() / 2); }

void VRectStraightBase::GetParams(std::vector<double>& params) { params = {GetHeight(), GetWidth(), length}; }

bool VRectStraightBase::GeometryOK() { return GetWidth() > 0 && GetHeight() > 0 && length > 0; }

double VRectStraightBase::MaxSideLength() { return std::max(GetWidth(), GetHeight()); }

void VRectStraightBase::UpdateJointStructure() {
  PlaceRectInLineEnds(joints, dimension, length);
}

void VRectStraightBase::GetLocalSides(std::vector<MvRectSide>& sides) {
  const std::array<MvRectSide, 4> walls = RectLongWalls(GetWidth(), GetHeight(), length);
  sides.assign(walls.begin(), walls.end());
}

std::array<MvRectSide, 4> VRectStraightBase::GetSides(const MvSituation& placement, double pieceLength) const {
  std::array<MvRectSide, 4> walls = RectLongWalls(GetWidth(), GetHeight(), pieceLength);
  TransformSides(walls, placement.GetMatrix());
  return walls;
}

// The joint's origin alone is tested; its axes and the corner flag have no influence on the
// answer.
bool VRectStraightBase::SoftJointPositionIsValid(const MvSituation& placement, double pieceLength,
                                                 const MvSituation& joint, bool) const {
  return OnAnySide(GetSides(placement, pieceLength), joint.origin);
}

// Compares two states: the walls belong to the proposed placement and length, while the tap
// positions come from the product as it is now. It must therefore be asked before the taps are
// moved. Hard joints and empty entries are passed over, and a duct without taps is valid.
bool VRectStraightBase::StretchIsValid(const MvSituation& placement, double pieceLength) const {
  const std::array<MvRectSide, 4> walls = GetSides(placement, pieceLength);
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (joint == nullptr || joint->IsHard()) continue;
    if (!OnAnySide(walls, GetGlobalJointPosition(index))) return false;
  }
  return true;
}

void VRectStraightBase::StretchSoftJoints(const MvSituation& previous) { CarrySoftJoints(previous); }

void VRectStraightBase::GetSurfaceCenterPoints(std::vector<AcGePoint3d>& points) {
  const MvJoint* start = std::as_const(joints)[0u];
  const auto* section = dynamic_cast<const MvRectJoint*>(start);
  const double h = section != nullptr ? section->dimension.GetHeight() : 0.0;
  const double w = section != nullptr ? section->dimension.GetWidth() : 0.0;
  const AcGePoint3d m = GetCenter();
  // The axes are brought to unit length so that the offsets stay in mm. With a height of 200 the
  // top point lies 100 + 10 = 110 from the centre; without a rectangular joint 0 the points lie 10
  // from it.
  const AcGeVector3d z = situation.GetZVector().normal();
  const AcGeVector3d y = situation.yAxis.normal();
  points.push_back(m + z * (h / 2 + kSurfacePointOffset));
  points.push_back(m - z * (h / 2 + kSurfacePointOffset));
  points.push_back(m - y * (w / 2 + kSurfacePointOffset));
  points.push_back(m + y * (w / 2 + kSurfacePointOffset));
}

void VRectStraightBase::SetJointPosition(AcGePoint3d point, int index) {
  if (MoveSoftJoint(point, index, GetSides(situation, length))) return;
  MvProduct::SetJointPosition(point, index);
}

bool VRectStraightBase::Stretch(AcGePoint3d start, AcGePoint3d end) { return StretchPiece(start, end); }

bool VRectStraightBase::TapsFitPiece(const MvSituation& placement, double pieceLength) {
  // A class that does not check its taps accepts the piece without the walls being computed.
  return !ChecksTapsOnStretch() || StretchIsValid(placement, pieceLength);
}
