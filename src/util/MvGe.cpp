#include "util/MvGe.h"

#include <algorithm>
#include <cmath>

#include "acge/AcGeContext.h"
#include "util/MvUtil.h"

double MvGe::distanceTolerance = 1.0;
double MvGe::angleTolerance = 3.0;
std::vector<double> MvGe::circAngles;
MvGe::DisciplineAngles MvGe::disciplineAngles = nullptr;

namespace {

constexpr double kHalfPi = MvPi / 2.0;
constexpr double kTwoPi = 2.0 * MvPi;
// Two points closer than this are one key of the outline maps.
constexpr double kPointKeyTolerance = 0.00001;
constexpr double kPoint3dKeyTolerance = 0.00001;
constexpr double kPoint2dKeyTolerance = 0.0001;
// Lines whose directions give |s12^2 - s11 s22| below this count as parallel.
constexpr double kParallelLimit = 0.001;
// Closest points this near the forward ray count as lying on it.
constexpr double kForwardLimit = 0.001;
constexpr double kConeZero = 1e-8;
constexpr double kPolarCoordinateZero = 1e-10;
constexpr double kQuadrantConverged = 1e-11;
constexpr int kQuadrantIterationLimit = 100;

// The angle conversions of the geometry helpers multiply first and divide second, which
// decides exact ties of the bend snapping (7.5 degrees comes back as 7.499999999999999).
double ToDegrees(double radians) { return (radians * 180.0) / MvPi; }
double ToRadians(double degrees) { return (degrees * MvPi) / 180.0; }

// The entry of the ascending list nearest to |angle|; an exact tie takes the larger entry.
double Snap(double angle, const std::vector<double>& allowed) {
  const double a = std::fabs(ToDegrees(angle));
  double result = 0.0;
  for (std::size_t i = 0; i + 1 < allowed.size(); ++i) {
    if (a < allowed[i + 1]) {
      return std::fabs(a - allowed[i + 1]) > std::fabs(a - allowed[i]) ? allowed[i] : allowed[i + 1];
    }
    result = allowed[i + 1];
  }
  return result;
}

AcGeVector3d Rotated(AcGeVector3d v, double angle, const AcGeVector3d& axis) {
  v.rotateBy(angle, axis);
  return v;
}

AcGeVector3d Normalized(AcGeVector3d v) {
  v.normalize(AcGeContext::gTol);
  return v;
}

AcGeMatrix3d Rotation(const double (&rows)[3][3]) {
  AcGeMatrix3d m;
  for (unsigned int r = 0; r < 3; ++r) {
    for (unsigned int c = 0; c < 3; ++c) m(r, c) = rows[r][c];
  }
  return m;
}

}  // namespace

// Tolerances and comparisons.

double MvGe::DistTol() { return distanceTolerance; }

double MvGe::AngleTol() { return angleTolerance; }

bool MvGe::IsTolerant(double degrees) { return degrees < AngleTol(); }

bool MvGe::IsEqual(AcGePoint3d a, AcGePoint3d b) { return a.distanceTo(b) < DistTol(); }

bool MvGe::IsEqual(AcGeVector3d a, AcGeVector3d b) { return IsTolerant(ToDegrees(a.angleTo(b))); }

bool MvGe::IsFartherThan(double distance, double limit) {
  return distance > std::max(limit, AcGeContext::gTol.equalPoint());
}

bool MvGe::IsInBetween(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d q, double allowance) {
  return p1.distanceTo(p2) + allowance > p1.distanceTo(q) + q.distanceTo(p2);
}

// Bend angles.

double MvGe::GetDiscreteBendAngle(double angle) { return Snap(angle, circAngles); }

double MvGe::GetDiscreteBendAngle(double angle, double size, MvDisciplineBase* discipline) {
  if (disciplineAngles == nullptr) return GetDiscreteBendAngle(angle);
  return Snap(angle, disciplineAngles(discipline, size));
}

double MvGe::GetDiscreteBendAngleRad(double angle) { return ToRadians(GetDiscreteBendAngle(angle)); }

double MvGe::GetDiscreteBendAngleRad(double angle, double size, MvDisciplineBase* discipline) {
  return ToRadians(GetDiscreteBendAngle(angle, size, discipline));
}

bool MvGe::IsValidAngle(double angle) {
  return IsTolerant(std::fabs(GetDiscreteBendAngle(angle) - ToDegrees(angle)));
}

bool MvGe::IsValidAngle(double angle, double size, MvDisciplineBase* discipline) {
  return IsTolerant(std::fabs(GetDiscreteBendAngle(angle, size, discipline) - ToDegrees(angle)));
}

// Points and projections.

AcGePoint3d MvGe::Polar(AcGePoint3d p, AcGeVector3d u, double distance) {
  u.normalize(AcGeContext::gTol);
  return {p.x + distance * u.x, p.y + distance * u.y, p.z + distance * u.z};
}

AcGePoint3d MvGe::Polar(AcGePoint3d p, AcGeVector3d u, int index, double value) {
  if (index < 0 || index > 2) return p;
  const auto i = static_cast<unsigned int>(index);
  if (IsZeroTol(u[i], kPolarCoordinateZero)) return p;
  const double t = (value - p[i]) / u[i];
  return p + t * u;
}

AcGePoint3d MvGe::DeltaPoint(AcGePoint3d a, AcGePoint3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

AcGePoint3d MvGe::MiddlePoint(AcGePoint3d a, AcGePoint3d b) {
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

// The foot is measured from the end nearer to q, so it never passes the middle of the
// segment and no test at the far end is needed.
AcGePoint3d MvGe::ClosestPoint(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d q) {
  const double d1 = p1.distanceTo(q);
  const double d2 = p2.distanceTo(q);
  if (d1 <= DistTol()) return p1;
  if (d2 <= DistTol()) return p2;
  if (d2 > d1) {
    const double theta = (p2 - p1).angleTo(q - p1);
    return theta > kHalfPi ? p1 : Polar(p1, p2 - p1, d1 * std::cos(theta));
  }
  const double theta = (p1 - p2).angleTo(q - p2);
  return theta > kHalfPi ? p2 : Polar(p2, p1 - p2, d2 * std::cos(theta));
}

bool MvGe::Project(AcGeVector3d n, AcGePoint3d p0, const AcGeVector3d& d, AcGePoint3d q, AcGePoint3d& out) {
  if (d.isPerpendicularTo(n, AcGeContext::gTol)) return false;
  const double t = (n.x * p0.x - n.x * q.x + n.y * p0.y - n.y * q.y + n.z * p0.z - n.z * q.z) /
                   (n.x * d.x + n.y * d.y + n.z * d.z);
  out = q + t * d;
  return true;
}

AcGePoint3d MvGe::OrthoProject(AcGeVector3d n, AcGePoint3d o, AcGePoint3d p) {
  return p - ((p - o).dotProduct(n) / n.dotProduct(n)) * n;
}

AcGeVector3d MvGe::GetClosestPerpVector(AcGeVector3d u, AcGeVector3d w) {
  const AcGeVector3d perpendicular = u.perpVector();
  const AcGePoint3d target(w.x, w.y, w.z);
  double bestDistance = 99999.0;
  double bestAngle = 0.0;
  // The step is added, so the angles accumulate; ties keep the smaller angle.
  for (double a = 0.0; a < kTwoPi; a += MvPi / 180.0) {
    const AcGeVector3d r = Rotated(perpendicular, a, u);
    const double e = target.distanceTo(AcGePoint3d(r.x, r.y, r.z));
    if (e < bestDistance) {
      bestDistance = e;
      bestAngle = a;
    }
  }
  return Rotated(perpendicular, bestAngle, u);
}

AcGeMatrix3d MvGe::GetMatrix(AcGePoint3d a, AcGePoint3d b) {
  const AcGeVector3d x = Normalized(b - a);
  const AcGeVector3d y = Normalized(x.perpVector());
  const AcGeVector3d z = Normalized(x.crossProduct(y));
  AcGeMatrix3d m;
  m.setCoordSystem(a, x, y, z);
  return m;
}

AcGeMatrix3d MvGe::xMatrix(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return Rotation({{1, 0, 0}, {0, c, -s}, {0, s, c}});
}

AcGeMatrix3d MvGe::yzMatrix(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return Rotation({{1, 0, 0}, {0, c, s}, {0, -s, c}});
}

AcGeMatrix3d MvGe::yMatrix(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return Rotation({{c, 0, s}, {0, 1, 0}, {-s, 0, c}});
}

AcGeMatrix3d MvGe::xzMatrix(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return Rotation({{c, 0, -s}, {0, 1, 0}, {s, 0, c}});
}

AcGeMatrix3d MvGe::zMatrix(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return Rotation({{c, -s, 0}, {s, c, 0}, {0, 0, 1}});
}

AcGeMatrix3d MvGe::xyMatrix(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return Rotation({{c, s, 0}, {-s, c, 0}, {0, 0, 1}});
}

// Lines and intersections.

bool MvGe::ClosestPoints(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& c1,
                         AcGePoint3d& c2) {
  const AcGeVector3d between = p2 - p1;
  const double s11 = u1.x * u1.x + u1.y * u1.y + u1.z * u1.z;
  const double s22 = u2.x * u2.x + u2.y * u2.y + u2.z * u2.z;
  const double s12 = u1.x * u2.x + u1.y * u2.y + u1.z * u2.z;
  const double e1 = between.x * u1.x + between.y * u1.y + between.z * u1.z;
  const double e2 = between.x * u2.x + between.y * u2.y + between.z * u2.z;
  const double denominator = s12 * s12 - s11 * s22;
  // Not normalised: for unit directions this is sin^2 of the angle below 0.001 (about
  // 1.81 degrees); longer directions make it stricter. Callers rely on these points.
  if (std::fabs(denominator) < kParallelLimit) {
    c1 = Polar(p1, u1, p1.distanceTo(p2) / 2.0);
    double theta = u1.angleTo(c1 - p2);
    if (theta >= kHalfPi) theta = MvPi - theta;
    c2 = Polar(p2, u1, std::cos(theta) * c1.distanceTo(p2));
    return false;
  }
  const double s = (s12 * e2 - s22 * e1) / denominator;
  const double t = (s11 * e2 - s12 * e1) / denominator;
  c1 = p1 + s * u1;
  c2 = p2 + t * u2;
  return true;
}

double MvGe::MinDistance(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2) {
  AcGePoint3d c1;
  AcGePoint3d c2;
  if (ClosestPoints(p1, u1, p2, u2, c1, c2)) return c1.distanceTo(c2);
  // The parallel-case points of ClosestPoints are not the nearest ones (collinear lines
  // would be 10 apart instead of 0), so parallel lines get their true distance.
  return (p2 - p1).crossProduct(u1).length() / u1.length();
}

bool MvGe::ClosestValidDistance(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2,
                                double& distance) {
  AcGePoint3d c1;
  AcGePoint3d c2;
  ClosestPoints(p1, u1, p2, u2, c1, c2);
  const double d1 = p1.distanceTo(c1);
  const double d2 = p2.distanceTo(c2);
  distance = c1.distanceTo(c2);
  return (Polar(p1, u1, d1) - c1).length() < kForwardLimit && (Polar(p2, u2, d2) - c2).length() < kForwardLimit;
}

bool MvGe::ClosestValidPoints(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& c1,
                              AcGePoint3d& c2) {
  ClosestPoints(p1, u1, p2, u2, c1, c2);
  const double d1 = p1.distanceTo(c1);
  const double d2 = p2.distanceTo(c2);
  return Polar(p1, u1, d1).isEqualTo(c1, AcGeContext::gTol) && Polar(p2, u2, d2).isEqualTo(c2, AcGeContext::gTol);
}

bool MvGe::Intersection(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& c1,
                        AcGePoint3d& c2) {
  ClosestPoints(p1, u1, p2, u2, c1, c2);
  if (!(c1.distanceTo(c2) < DistTol())) return false;
  const double d1 = p1.distanceTo(c1);
  const double d2 = p2.distanceTo(c2);
  return Polar(p1, u1, d1).isEqualTo(c1, AcGeContext::gTol) && Polar(p2, u2, d2).isEqualTo(c2, AcGeContext::gTol);
}

bool MvGe::Intersection(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& x) {
  AcGePoint3d c1;
  AcGePoint3d c2;
  if (!Intersection(p1, u1, p2, u2, c1, c2)) return false;
  x = c1;
  return true;
}

bool MvGe::IntersectVector(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& x) {
  return Intersection(p1, u1, p2, u2, x) || Intersection(p1, -u1, p2, u2, x);
}

bool MvGe::IntersectionInQuadrant(AcGePoint3d p1, AcGeVector3d axis, AcGePoint3d p2, AcGeVector3d u2,
                                  AcGeVector3d start, AcGeVector3d& direction) {
  AcGeVector3d d = start;
  double step = MvPi / 4.0;
  for (int i = 0;; ++i) {
    double e1 = 0.0;
    double e2 = 0.0;
    const bool ok1 = ClosestValidDistance(p1, Rotated(d, step, axis), p2, u2, e1);
    const bool ok2 = ClosestValidDistance(p1, Rotated(d, kTwoPi - step, axis), p2, u2, e2);
    step = (step * 2.0) / 3.0;
    if (ok2 && (e1 > e2 || !ok1)) {
      d.rotateBy(kTwoPi - step, axis);
    } else {
      d.rotateBy(step, axis);
    }
    double e3 = 0.0;
    if ((ClosestValidDistance(p1, d, p2, u2, e3) && e3 < kQuadrantConverged) || i > kQuadrantIterationLimit) break;
  }
  // A search that ran out of iterations may end on a forward ray that still misses the
  // other one; only a meeting within the distance tolerance is a result.
  double e = 0.0;
  if (!ClosestValidDistance(p1, d, p2, u2, e) || !(e < DistTol())) return false;
  direction = d;
  return true;
}

bool MvGe::IntersectRotVector(AcGePoint3d p, AcGeVector3d u, AcGePoint3d q, AcGeVector3d w, double angle,
                              AcGeVector3d& direction) {
  // A half-angle of 90 degrees flattens the cone into the plane square to the axis, whose
  // points the cone's one-sided test would refuse; the plane is met directly instead.
  if (std::fabs(std::cos(angle)) <= AcGeContext::gTol.equalVector()) {
    AcGePoint3d met;
    if (!IntersectLineSquarePlane(p, u, q, w, met)) return false;
    direction = Normalized(met - p);
    return true;
  }
  const LineConeIntersection cone = IntersectLineCone(p, u, angle, q, w);
  if (cone.kind == LineConeIntersection::kNone) return false;
  AcGePoint3d chosen = cone.entries[0];
  // Only two points offer a choice; the second entry of a ray is a direction.
  if (cone.kind == LineConeIntersection::kTwoPoints &&
      (q - cone.entries[0]).length() > (q - cone.entries[1]).length()) {
    chosen = cone.entries[1];
  }
  direction = Normalized(chosen - p);
  return true;
}

bool MvGe::IntersectLineSquarePlane(AcGePoint3d p, AcGeVector3d u, AcGePoint3d q, AcGeVector3d w,
                                    AcGePoint3d& point) {
  const double across = u.dotProduct(w);
  const double offset = u.dotProduct(p - q);
  if (std::fabs(across) < kConeZero) {
    // A line in the plane meets it everywhere; its own point is the one nearest itself.
    if (std::fabs(offset) >= kConeZero) return false;
    point = q;
    return true;
  }
  point = q + (offset / across) * w;
  return true;
}

// The quadratic method of intersecting a line with a single-sided cone: points of the
// line X = P + t D with (A.(X - V))^2 = cos^2(angle) |X - V|^2 on the side of the axis.
MvGe::LineConeIntersection MvGe::IntersectLineCone(AcGePoint3d apex, AcGeVector3d axis, double halfAngle,
                                                   AcGePoint3d linePoint, AcGeVector3d lineDirection) {
  const AcGeVector3d& a = axis;
  const AcGeVector3d& d = lineDirection;
  const double cosine = std::cos(halfAngle);
  const double g2 = cosine * cosine;
  const double adD = a.dotProduct(d);
  const AcGeVector3d e = linePoint - apex;
  const double adE = a.dotProduct(e);
  const double ddE = d.dotProduct(e);
  const double edE = e.dotProduct(e);
  const double c2 = adD * adD - g2;
  const double c1 = adD * adE - g2 * ddE;
  const double c0 = adE * adE - g2 * edE;
  const auto onCone = [&](const AcGePoint3d& x) { return (x - apex).dotProduct(a) > 0.0; };

  LineConeIntersection result;
  const auto setRay = [&](const AcGePoint3d& point) {
    result.kind = LineConeIntersection::kRay;
    result.entries[0] = point;
    result.entries[1] = AcGePoint3d(d.x, d.y, d.z);
    result.count = 2;
  };
  if (std::fabs(c2) >= kConeZero) {
    const double discriminant = c1 * c1 - c0 * c2;
    if (discriminant < 0.0) return result;
    if (discriminant > kConeZero) {
      const double root = std::sqrt(discriminant);
      const double inverse = 1.0 / c2;
      int counted = 0;
      for (const double t : {(-c1 - root) * inverse, (-c1 + root) * inverse}) {
        const AcGePoint3d x = linePoint + t * d;
        result.entries[counted] = x;
        if (onCone(x)) ++counted;
      }
      if (counted == 2) {
        result.kind = LineConeIntersection::kTwoPoints;
        result.count = 2;
      } else if (counted == 1) {
        setRay(result.entries[0]);
      }
      return result;
    }
    const AcGePoint3d x = linePoint - (c1 / c2) * d;
    if (onCone(x)) {
      result.kind = LineConeIntersection::kOnePoint;
      result.entries[0] = x;
      result.count = 1;
    }
    return result;
  }
  if (std::fabs(c1) >= kConeZero) {
    const AcGePoint3d x = linePoint - ((0.5 * c0) / c1) * d;
    if (onCone(x)) setRay(x);
    return result;
  }
  if (std::fabs(c0) >= kConeZero) return result;
  // The line lies on the cone and passes through the apex.
  setRay(apex);
  return result;
}

// Tolerant orderings.

namespace {

bool PointLessWithin(const AcGePoint3d& a, const AcGePoint3d& b, double tolerance) {
  if (a.distanceTo(b) < tolerance) return false;
  if (b.x > a.x) return true;
  if (b.x < a.x) return false;
  if (b.y > a.y) return true;
  if (b.y < a.y) return false;
  return b.z > a.z;
}

}  // namespace

bool PointLess(const AcGePoint3d& a, const AcGePoint3d& b) { return PointLessWithin(a, b, kPointKeyTolerance); }

bool PointPairLess(const std::pair<AcGePoint3d, AcGePoint3d>& a, const std::pair<AcGePoint3d, AcGePoint3d>& b) {
  if (PointLess(a.first, b.first)) return true;
  if (PointLess(b.first, a.first)) return false;
  return PointLess(a.second, b.second);
}

bool Point3dLess::operator()(const AcGePoint3d& a, const AcGePoint3d& b) const {
  return PointLessWithin(a, b, kPoint3dKeyTolerance);
}

bool Point2dLess::operator()(const AcGePoint2d& a, const AcGePoint2d& b) const {
  if (a.distanceTo(b) < kPoint2dKeyTolerance) return false;
  if (b.x > a.x) return true;
  if (b.x < a.x) return false;
  return b.y > a.y;
}
