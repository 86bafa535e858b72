// The geometry toolbox of the module: the distance and angle tolerances that every
// geometric decision uses, the allowed bend angles, tolerant comparisons, the snapping
// of an angle to an allowed bend angle, and stateless operations on points, lines, rays
// and matrices. Static members only; never instantiated.
//
// Every operation reads the tolerances through DistTol and AngleTol at the moment of its
// test, so a caller that lowers angleTolerance for the span of one operation (saving and
// restoring it) affects everything that runs meanwhile. Angles are radians unless named
// degrees. Main thread only: the statics are plain globals.
#pragma once

#include <utility>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class MvDisciplineBase;

class MvGe {
 public:
  MvGe() = delete;

  // Distance below which two points are the same, in drawing units. Start-up sets it to
  // one millimetre in the user's length unit.
  static double distanceTolerance;
  // Degrees. Angle below which two directions are the same and within which an angle
  // counts as an allowed bend angle.
  static double angleTolerance;
  // The allowed bend angles in degrees, ascending, when no discipline is given; start-up
  // fills it with 0, 15, 30, 45, 60, 90.
  static std::vector<double> circAngles;
  // The allowed bend angles in degrees, ascending, that a discipline gives for a size: the
  // disciplines are the settings' (MvDisciplineBase::GetPossibleAngles) and the module
  // installs their list at load. While none is installed (null, the default) every
  // discipline is taken to allow circAngles.
  using DisciplineAngles = std::vector<double> (*)(const MvDisciplineBase* discipline, double size);
  static DisciplineAngles disciplineAngles;

  // Tolerances and comparisons.
  static double DistTol();
  static double AngleTol();
  // True when the angle (degrees) is below AngleTol(); a negative angle always is.
  static bool IsTolerant(double degrees);
  // Points closer than DistTol().
  static bool IsEqual(AcGePoint3d a, AcGePoint3d b);
  // Vectors whose angle is tolerant; opposite vectors are not equal.
  static bool IsEqual(AcGeVector3d a, AcGeVector3d b);
  // The distance exceeds the limit. A limit below the points' own tolerance (a setting of
  // 0) stands for that tolerance: two points that differ only by rounding are never apart.
  static bool IsFartherThan(double distance, double limit);
  // q lies on the segment p1-p2 within the allowance: |p1 p2| + allowance > |p1 q| + |q p2|.
  static bool IsInBetween(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d q, double allowance);

  // Bend angles: the allowed angle nearest to |angle| (an exact tie takes the larger),
  // from circAngles or from the discipline's list for the size. The discipline must be a
  // valid object. A list of fewer than two angles snaps everything to 0.
  static double GetDiscreteBendAngle(double angle);
  static double GetDiscreteBendAngle(double angle, double size, MvDisciplineBase* discipline);
  static double GetDiscreteBendAngleRad(double angle);
  static double GetDiscreteBendAngleRad(double angle, double size, MvDisciplineBase* discipline);
  // The signed angle lies within the tolerance of its snap (the snap drops the sign, so a
  // negative angle is valid only near 0).
  static bool IsValidAngle(double angle);
  static bool IsValidAngle(double angle, double size, MvDisciplineBase* discipline);

  // Points and projections.
  // p moved by the distance along u (normalised).
  static AcGePoint3d Polar(AcGePoint3d p, AcGeVector3d u, double distance);
  // The point of the line p + t u whose coordinate number index (0 x, 1 y, 2 z) is value;
  // p itself when the index is out of range or u has no share in that coordinate.
  static AcGePoint3d Polar(AcGePoint3d p, AcGeVector3d u, int index, double value);
  static AcGePoint3d DeltaPoint(AcGePoint3d a, AcGePoint3d b);
  static AcGePoint3d MiddlePoint(AcGePoint3d a, AcGePoint3d b);
  // The point of the segment p1-p2 nearest to q.
  static AcGePoint3d ClosestPoint(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d q);
  // Where the line through q along d meets the plane through p0 normal to n; false (out
  // untouched) when d lies in the plane.
  static bool Project(AcGeVector3d n, AcGePoint3d p0, const AcGeVector3d& d, AcGePoint3d q, AcGePoint3d& out);
  // Orthogonal projection of p onto the plane through o normal to n (n non-zero).
  static AcGePoint3d OrthoProject(AcGeVector3d n, AcGePoint3d o, AcGePoint3d p);
  // Of the directions perpendicular to u, searched in steps of one degree, the one whose
  // tip lies nearest the tip of w.
  static AcGeVector3d GetClosestPerpVector(AcGeVector3d u, AcGeVector3d w);
  // The coordinate system with origin a and x axis toward b.
  static AcGeMatrix3d GetMatrix(AcGePoint3d a, AcGePoint3d b);
  // Rotations by +angle about x, y, z, and by -angle about x (yz), y (xz) and z (xy).
  static AcGeMatrix3d xMatrix(double angle);
  static AcGeMatrix3d yMatrix(double angle);
  static AcGeMatrix3d zMatrix(double angle);
  static AcGeMatrix3d xyMatrix(double angle);
  static AcGeMatrix3d xzMatrix(double angle);
  static AcGeMatrix3d yzMatrix(double angle);

  // Lines p1 + s u1 and p2 + t u2 (directions not normalised).
  // Points of closest approach. False for (nearly) parallel lines, with both outputs
  // still written: c1 is p1 moved along u1 by half of |p1 p2|, c2 is p2 moved along u1
  // by the unsigned projection of c1 - p2 on u1.
  static bool ClosestPoints(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& c1,
                            AcGePoint3d& c2);
  // Distance between the lines; for parallel lines the true distance between them.
  static double MinDistance(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2);
  // Distance of the closest points (always written); true when both lie on the forward
  // rays from p1 along u1 and from p2 along u2.
  static bool ClosestValidDistance(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2,
                                   double& distance);
  // As ClosestValidDistance, giving the points (always written); the forward tests use
  // the library's point tolerance.
  static bool ClosestValidPoints(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& c1,
                                 AcGePoint3d& c2);
  // The two rays meet within DistTol(); c1 and c2 are always written.
  static bool Intersection(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& c1,
                           AcGePoint3d& c2);
  // As above; x gets the meeting point on the first ray, only on success.
  static bool Intersection(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& x);
  // The first line taken whole (both senses of u1), the second as a ray.
  static bool IntersectVector(AcGePoint3d p1, AcGeVector3d u1, AcGePoint3d p2, AcGeVector3d u2, AcGePoint3d& x);
  // Searches the rotation of start about the axis after which the ray from p1 meets the
  // ray from p2 along u2; true (direction written) only when the search converged to a
  // meeting within DistTol().
  static bool IntersectionInQuadrant(AcGePoint3d p1, AcGeVector3d axis, AcGePoint3d p2, AcGeVector3d u2,
                                     AcGeVector3d start, AcGeVector3d& direction);
  // The direction from p that makes the angle with u and points at the line through q
  // along w (a bend of that angle at p that reaches the line). u and w unit vectors. At
  // 90 degrees (the cosine within the library's vector tolerance of 0) the direction
  // points at the line's meeting with the plane through p square to u; false when the
  // line runs parallel beside that plane, and the direction to q when it lies in it.
  static bool IntersectRotVector(AcGePoint3d p, AcGeVector3d u, AcGePoint3d q, AcGeVector3d w, double angle,
                                 AcGeVector3d& direction);

 private:
  // What a line meets of a single-sided cone.
  struct LineConeIntersection {
    enum Kind { kNone, kTwoPoints, kOnePoint, kRay };
    Kind kind = kNone;
    // Points; for kRay the second entry holds the line's direction instead.
    AcGePoint3d entries[2];
    int count = 0;
  };
  // The point where the line through q along w meets the plane through p square to u;
  // q itself for a line in the plane, false for one parallel beside it.
  static bool IntersectLineSquarePlane(AcGePoint3d p, AcGeVector3d u, AcGePoint3d q, AcGeVector3d w,
                                       AcGePoint3d& point);
  static LineConeIntersection IntersectLineCone(AcGePoint3d apex, AcGeVector3d axis, double halfAngle,
                                                AcGePoint3d linePoint, AcGeVector3d lineDirection);
};

// Tolerant strict orderings of point keys for maps: keys closer than the ordering's
// constant count as one key; otherwise coordinates compare exactly, x first.
// 3D points, one key within 0.00001.
bool PointLess(const AcGePoint3d& a, const AcGePoint3d& b);
// Segments as (first, second) pairs, lexicographically by PointLess; a segment and its
// reverse are different keys.
bool PointPairLess(const std::pair<AcGePoint3d, AcGePoint3d>& a, const std::pair<AcGePoint3d, AcGePoint3d>& b);

// Comparison object with the rule of PointLess.
struct Point3dLess {
  bool operator()(const AcGePoint3d& a, const AcGePoint3d& b) const;
};

// Comparison object for 2D points, one key within 0.0001.
struct Point2dLess {
  bool operator()(const AcGePoint2d& a, const AcGePoint2d& b) const;
};
