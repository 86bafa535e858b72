/*
 * Lays a round hose along a cubic Bezier curve and derives its length, centre, name and joints
 * from four stored control points. The public setters and a move of joint 0 or 1 turn their input
 * into product coordinates and end in the private SetControlPoints, which stores the points, then
 * refreshes the curve point count, the size name and the joints in that order. Reading a record
 * fills the same fields directly and then places the joints. Measurements go the other way: the
 * stored points are carried into drawing coordinates, sampled by the static GetCurvePoints and
 * summed as a polyline.
 */
#include "products/circular/VCircFlex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "acge/AcGeContext.h"
#include "acge/AcGeMatrix3d.h"
#include "joint/VCircEnd.h"
#include "object/ExchangeMap.h"
#include "product/MvDimensionName.h"
#include "util/MvSituation.h"
#include "products/circular/MvCircField.h"
#include "products/circular/MvCircLengthName.h"
#include "product/MvCircStraightPiece.h"
#include "util/MvGe.h"

MV_DEFINE_CLASS(VCircFlex, "VCircFlex", "VProduct")

namespace {

// The length, the centre and the dimension name sample the curve in this many points.
constexpr std::uint32_t kLengthSamples = 17;
// A curve whose ends lie closer than this runs along +x for one distance tolerance.
constexpr double kCoincidentEnds = 0.0001;
// End axes within this angle of parallel or opposite get their inner control points
// from half the end distance.
constexpr double kParallelAngle = 0.001;

// Q put on the tangent from E towards N at half its projection onto it, when it lies
// ahead of E and both Q's distance and that half projection reach the distance
// tolerance.
AcGePoint3d AlignCurvePointToTangent(const AcGePoint3d& end, const AcGePoint3d& neighbour, const AcGePoint3d& point) {
  // With end (0,0,0), neighbour (10,0,0) and point (4,3,0) the projection is 4, so the result is
  // (2,0,0).
  const AcGeVector3d u = neighbour - end;
  const AcGeVector3d v = point - end;
  const double tol = MvGe::DistTol();
  const double angle = v.angleTo(u);
  if (angle >= std::numbers::pi / 2 || v.length() < tol) return point;
  const double half = v.length() * std::cos(angle) / 2;
  if (half < tol) return point;
  return MvGe::Polar(end, u, half);
}

// The four weights add up to 1; t = 0 gives P0, t = 1 gives P3 and t = 0.5 weighs them 1/8, 3/8,
// 3/8, 1/8.
AcGePoint3d Bezier(const VCircFlex::ControlPoints& p, double t) {
  const double s = 1 - t;
  const double w0 = s * s * s, w1 = 3 * t * s * s, w2 = 3 * t * t * s, w3 = t * t * t;
  return {w0 * p[0].x + w1 * p[1].x + w2 * p[2].x + w3 * p[3].x, w0 * p[0].y + w1 * p[1].y + w2 * p[2].y + w3 * p[3].y,
          w0 * p[0].z + w1 * p[1].z + w2 * p[2].z + w3 * p[3].z};
}

// Takes a double so that a negative or huge count is limited before the cast, which is undefined
// for values the unsigned type can't hold. A count of -1 becomes 5.
std::uint32_t ClampCurvePointCount(double count) {
  return static_cast<std::uint32_t>(std::clamp(count, static_cast<double>(VCircFlex::kMinCurvePoints),
                                               static_cast<double>(VCircFlex::kMaxCurvePoints)));
}

}  // namespace

VCircFlex::VCircFlex() { VCircFlex::Initialize(); }

// Initialize has to run first, because UpdateJointStructure indexes the two joints it makes.
VCircFlex::VCircFlex(double diameter) {
  VCircFlex::Initialize();
  this->diameter.Set(diameter);
  VCircFlex::UpdateJointStructure();
}

void VCircFlex::Initialize() {
  material = kCircSpecialMaterial;
  MakeCircHardJoints<VCircEnd>(joints, 2);
  curvePointCount = kMinCurvePoints;
}

void VCircFlex::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  std::int32_t count = 0;
  ReadCircFields(filer, version,
                 std::array{MvCircField::Section("diameter", diameter), MvCircField::Real(nullptr, controlPoints[0].x),
                            MvCircField::Real(nullptr, controlPoints[0].y), MvCircField::Real(nullptr, controlPoints[0].z),
                            MvCircField::Real(nullptr, controlPoints[1].x), MvCircField::Real(nullptr, controlPoints[1].y),
                            MvCircField::Real(nullptr, controlPoints[1].z), MvCircField::Real(nullptr, controlPoints[2].x),
                            MvCircField::Real(nullptr, controlPoints[2].y), MvCircField::Real(nullptr, controlPoints[2].z),
                            MvCircField::Real(nullptr, controlPoints[3].x), MvCircField::Real(nullptr, controlPoints[3].y),
                            MvCircField::Real(nullptr, controlPoints[3].z), MvCircField::Int(count)});
  // A count below 3 would make the sampling divide by zero and overrun its callers'
  // arrays: every count is brought into the range the writer produces.
  curvePointCount = ClampCurvePointCount(count);
  UpdateJointStructure();
}

// The order must match the field list in InFields, since the values are read back by position.
void VCircFlex::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(diameter);
  for (const AcGePoint3d& point : controlPoints) {
    filer->WriteItem(point.x);
    filer->WriteItem(point.y);
    filer->WriteItem(point.z);
  }
  filer->WriteItem(static_cast<int>(curvePointCount));
}

void VCircFlex::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  // The length is computed, not stored, so a member holds it while the map has its address. It
  // uses 17 samples whatever the curve point count, so it can differ slightly from GetLength().
  exchangedLength = GetLength(GetCurvePoints(kLengthSamples, false));
  AddExchangeItem(map, "length", &exchangedLength);
  AddExchangeItem(map, "diameter", diameter.DiameterField());
}

double VCircFlex::GetLength() { return GetLength(GetCurvePoints(curvePointCount, false)); }

void VCircFlex::SetLength(double) { UpdateJointStructure(); }

// This is a sample on the curve, not a centroid. With 5 points it is index 2 at t = 0.5; with 8 it
// is index 4 at t = 4/7, a little past the middle.
AcGePoint3d VCircFlex::GetCenter() { return GetCurvePoints(curvePointCount, false)[curvePointCount / 2]; }

void VCircFlex::GetParams(std::vector<double>& params) { params = {diameter.GetWidth()}; }

std::string VCircFlex::GetDimensionName() {
  return GetCircLengthName(*this, diameter.GetWidth(), GetLength(), FormatDimensionNumber);
}

void VCircFlex::SetJointPosition(AcGePoint3d point, int index) {
  if (index != 0 && index != 1) {
    MvProduct::SetJointPosition(point, index);
    return;
  }
  // The joints face out of the duct while the two-frame SetControlPoints expects axes pointing
  // into it, so both frames are reversed.
  MvSituation start = GetGlobalJointSituation(0).SetOpposite();
  MvSituation end = GetGlobalJointSituation(1).SetOpposite();
  (index == 0 ? start : end).origin = point;
  SetControlPoints(start, end);
}

void VCircFlex::UpdateJointStructure() {
  const MvJointPList& list = joints;
  // The differences run from the inner point to the end, so they point out of the duct: P0 (0,0,0)
  // and P1 (50,0,0) give (-50,0,0).
  const AcGeVector3d startAxis = controlPoints[0] - controlPoints[1];
  const AcGeVector3d endAxis = controlPoints[3] - controlPoints[2];
  PlaceCircJoint(list[0u], diameter, controlPoints[0], startAxis, startAxis.perpVector());
  PlaceCircJoint(list[1u], diameter, controlPoints[3], endAxis, endAxis.perpVector());
}

// Points beyond the fourth are ignored. Drawing coordinates go through the inverse of the
// product's placement.
void VCircFlex::SetControlPoints(const AcGePoint3dArray& points, bool local) {
  if (points.length() < kControlPointCount) return;
  ControlPoints given;
  const AcGeMatrix3d toLocal = GetMatrix().inverse();
  for (int i = 0; i < kControlPointCount; ++i) given[static_cast<std::size_t>(i)] = local ? points[i] : toLocal * points[i];
  SetControlPoints(given);
}

// The points in product coordinates.
void VCircFlex::SetControlPoints(const ControlPoints& points) {
  // Done before the points are checked, so the fallback diameter stays even when they are refused.
  // The point count below divides by it.
  if (diameter.GetWidth() <= 0) diameter.Set(10.0);
  // A coincident pair would leave its joint with an axis of zero length, so the old curve is kept.
  if (points[0].isEqualTo(points[1]) || points[2].isEqualTo(points[3])) return;
  controlPoints = points;
  // GetCurvePoints reads the stored points, so they must be assigned first. The fixed sample count
  // is used because curvePointCount is only worked out from this length.
  const double length = GetLength(GetCurvePoints(kLengthSamples, false));
  // Four points for each whole diameter of length: 1000 at diameter 200 gives 20, 300 gives 4 and
  // is raised to 5, and from 8 diameters on it stays at 32.
  curvePointCount = ClampCurvePointCount(4 * std::trunc(length / diameter.GetWidth()));
  // Must follow the new count, because the name contains GetLength(), which samples with it.
  productSizeName = GetDimensionName();
  UpdateJointStructure();
}

void VCircFlex::SetControlPoints(const MvSituation& start, const MvSituation& end) {
  ControlPoints points{start.origin, start.origin, end.origin, end.origin};
  const double distance = start.origin.distanceTo(end.origin);
  const double angle = start.xAxis.angleTo(end.xAxis);
  AcGePoint3d c1, c2;
  // The inner points go where the end axes meet, if that is nearer to each end than the ends are
  // to each other. Start (0,0,0) along +x and end (100,100,0) along -y meet at (100,0,0), 100 from
  // both against 141.4, so P1 and P2 both lie there.
  if (angle > kParallelAngle && angle < std::numbers::pi - kParallelAngle &&
      MvGe::Intersection(start.origin, start.xAxis, end.origin, end.xAxis, c1, c2) &&
      c1.distanceTo(start.origin) < distance && c2.distanceTo(end.origin) < distance) {
    points[1] = c1;
    points[2] = c2;
  } else {
    // Nearly parallel axes meet far away or nowhere. Ends at (0,0,0) and (100,0,0) facing each
    // other put both inner points at (50,0,0).
    points[1] = MvGe::Polar(start.origin, start.xAxis, distance / 2);
    points[2] = MvGe::Polar(end.origin, end.xAxis, distance / 2);
  }
  const AcGeMatrix3d toLocal = GetMatrix().inverse();
  for (AcGePoint3d& point : points) point.transformBy(toLocal);
  SetControlPoints(points);
}

// Slides the end only along its own axis, so its sideways offset stays. For start (0,0,0), end
// (100,30,0), axis (-1,0,0) and distance 60 the projection is 100, and the end moves 40 to
// (60,30,0).
void VCircFlex::SetControlPoints(const MvSituation& start, MvSituation end, double distance) {
  const AcGeVector3d axis = end.xAxis.normal();
  const double projection = (start.origin - end.origin).dotProduct(axis);
  end.origin += axis * (projection - distance);
  SetControlPoints(start, end);
}

void VCircFlex::GetControlPoints(AcGePoint3dArray& points, bool local) const {
  // Earlier contents of the caller's array are dropped, not added to.
  points.setLogicalLength(0);
  for (const AcGePoint3d& point : ControlPointsIn(local)) points.append(point);
}

VCircFlex::ControlPoints VCircFlex::ControlPointsIn(bool local) const {
  ControlPoints points = controlPoints;
  if (!local) {
    const AcGeMatrix3d toWorld = GetMatrix();
    for (AcGePoint3d& point : points) point.transformBy(toWorld);
  }
  return points;
}

std::vector<AcGePoint3d> VCircFlex::GetCurvePoints(std::uint32_t count, bool local) const {
  return GetCurvePoints(count, ControlPointsIn(local));
}

std::vector<AcGePoint3d> VCircFlex::GetCurvePoints(std::uint32_t count, const ControlPoints& controls) {
  std::vector<AcGePoint3d> points;
  points.reserve(count);
  if (count == 0) return points;
  points.push_back(controls[0]);
  if (count == 1) return points;
  if (count == 2) {
    points.push_back(controls[3]);
    return points;
  }
  // Dividing by count - 1 puts samples on both ends; the early returns above keep this divisor at
  // 2 or more.
  const double step = 1.0 / (count - 1);
  bool folded = false;
  for (std::uint32_t i = 1; i < count && !folded; ++i) {
    points.push_back(Bezier(controls, i * step));
    // The curve counts as folded when a sample is no farther from the one two back than the sample
    // between them is: positions 0, 10, 8 on a line give 8 <= 10. Coinciding samples count too.
    // The loop stops at the first fold.
    folded = i >= 2 && points[i].distanceTo(points[i - 2]) <= points[i - 1].distanceTo(points[i - 2]);
  }
  if (!folded) {
    points[1] = AlignCurvePointToTangent(controls[0], controls[1], points[1]);
    // With a count of 3 this is the same middle point as above, reworked from the result of the
    // first call.
    points[count - 2] = AlignCurvePointToTangent(controls[3], controls[2], points[count - 2]);
    return points;
  }
  const AcGePoint3d from = controls[0];
  AcGePoint3d to = controls[3];
  // Without this shift to - from would give no direction to spread the points along. Only the
  // local copy moves.
  if (from.distanceTo(to) < kCoincidentEnds) to.x += MvGe::DistTol();
  const double span = from.distanceTo(to);
  // The sampling may have stopped early, so the list is brought to the full count before it is
  // overwritten. A span of 100 in 5 points gives 0, 25, 50, 75 and 100.
  points.resize(count);
  points[0] = from;
  for (std::uint32_t j = 1; j < count; ++j) points[j] = MvGe::Polar(from, to - from, j * span / (count - 1));
  return points;
}

// An empty list or a single point gives 0.
double VCircFlex::GetLength(const std::vector<AcGePoint3d>& points) {
  double length = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1].distanceTo(points[i]);
  return length;
}
