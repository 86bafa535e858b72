/*
 * Draws circular ducts directly as point meshes, along with the spiral seam and the arrows at open
 * joints. DrawCircularDuctSurfaces turns the insulation into diameter changes and calls
 * DrawCircularDuctSurface once or twice; that picks a cylinder or a bend by the product's class
 * and parameters. Both shapes are built as rows of ring points around the local origin, and
 * DrawPointMesh places them with the product's matrix and emits them. A false result tells the
 * caller that the mesh route did not serve the product.
 */
#include "host/MvAcDuctMeshes.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

#include "arx/AcGiGeometry.h"
#include "settings/MvAcMain.h"
#include "filing/MvDimension.h"
#include "joint/MvInsulation.h"
#include "joint/MvJointIterator.h"
#include "product/VRectFlanged.h"
#include "product/MvProduct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvProjectSettings.h"
#include "util/MvGe.h"

// Number of segments around a ring, shared by the cylinder and the bend, which both refuse to draw
// when it is below 1.
int meshResolution = 8;

namespace {

constexpr double kMinSize = 1e-8;
constexpr double kMaxSize = 1e12;
// Legs closer than this make a bend symmetric.
constexpr double kLegTolerance = 0.001;
// How far the tube is kept off the bend's centre.
constexpr double kCentreClearance = 0.0001;

// NaN fails both comparisons and is refused along with sizes out of range.
bool IsMeshSize(double value) { return value >= kMinSize && value <= kMaxSize; }

// A subclass does not match, unlike with IsKindOf, since it may have another shape than the mesh
// built here.
bool IsExactly(const MvProduct& product, const MvObjectClass* cls) { return cls != nullptr && product.IsA() == cls; }

double Parameter(const MvObject::DataMap& data, const char* name) {
  const auto entry = data.find(name);
  return entry != data.end() ? entry->second : 0.0;
}

// Writes segments + 1 points, the last falling on the first to close the ring, so the array must
// have room for them. Sine and cosine are worked out once and each point is the previous one
// turned by the same step: radius 1 with 4 segments gives (1,0), (0,1), (-1,0), (0,-1) and (1,0)
// again.
void RingPoints(AcGePoint3d* points, int segments, double radius, const AcGeMatrix3d& ring, bool reversed) {
  const double step = 2.0 * std::numbers::pi / segments;
  const double c = std::cos(step);
  const double s = std::sin(step);
  double x = radius;
  double y = 0.0;
  for (int j = 0; j <= segments; ++j) {
    points[reversed ? segments - j : j] = ring * AcGePoint3d(x, y, 0.0);
    // The new y needs the old x, so it is held here until x has been updated.
    const double turned = x * s + y * c;
    x = x * c - y * s;
    y = turned;
  }
}

}  // namespace

void CircleRingPoints(AcGePoint3d* points, int segments, double radius, const AcGeMatrix3d& ring) {
  RingPoints(points, segments, radius, ring, false);
}

void CircleRingPointsReversed(AcGePoint3d* points, int segments, double radius, const AcGeMatrix3d& ring) {
  RingPoints(points, segments, radius, ring, true);
}

// Transforms the caller's points in place, so they are no longer local afterwards. The host's mesh
// call returns true when it wants drawing to stop, hence the negation.
bool DrawPointMesh(AcGiGeometry& geometry, const AcGeMatrix3d& matrix, Adesk::UInt32 rows, Adesk::UInt32 columns,
                   AcGePoint3d* points) {
  const size_t count = size_t{rows} * columns;
  for (size_t i = 0; i < count; ++i) points[i] = matrix * points[i];
  return !geometry.mesh(rows, columns, points);
}

bool MeshCylinder(AcGiGeometry& geometry, const AcGeMatrix3d& matrix, double diameter, double length) {
  if (!IsMeshSize(diameter) || !IsMeshSize(length) || meshResolution < 1) return false;
  const int n = meshResolution;
  const double r = diameter / 2.0;
  // Two rings of n + 1 points, one at each end of the axis: 18 points for 8 segments.
  std::vector<AcGePoint3d> points(2 * static_cast<size_t>(n + 1));
  AcGeMatrix3d ring;
  ring.setCoordSystem(AcGePoint3d(-length / 2.0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                      AcGeVector3d::kXAxis);
  CircleRingPointsReversed(points.data(), n, r, ring);
  ring.setCoordSystem(AcGePoint3d(length / 2.0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                      AcGeVector3d::kXAxis);
  CircleRingPointsReversed(points.data() + n + 1, n, r, ring);
  return DrawPointMesh(geometry, matrix, 2, static_cast<Adesk::UInt32>(n + 1), points.data());
}

bool MeshBendTorus(AcGiGeometry& geometry, const AcGeMatrix3d& matrix, double diameter, double length,
                   double angle) {
  if (!IsMeshSize(diameter) || !IsMeshSize(length) || meshResolution < 1) return false;
  // An angle of zero would make the tangent below zero and the radius infinite; written this way
  // round, the test also refuses NaN.
  if (!(angle >= kMinSize && angle <= std::numbers::pi)) return false;
  const int n = meshResolution;
  // A leg of a bend, from the corner to where the arc starts, is the bend radius times tan(angle /
  // 2). Solved for the radius, a leg of 100 gives 100 at 90 degrees and about 241 at 45 degrees.
  double bendRadius = length / std::tan(angle / 2.0);
  double tubeRadius = diameter / 2.0;
  if (tubeRadius - bendRadius + kCentreClearance >= 0.0) {
    // The tube would reach the bend's centre: both radii meet in the middle.
    tubeRadius -= (tubeRadius - bendRadius) / 2.0;
    // For a tube radius of 60 and a bend radius of 40, the tube becomes 50 and the bend 50.0001,
    // so the inner side of the tube does not cross the centre.
    bendRadius = tubeRadius + kCentreClearance;
  }
  // Coarse resolutions still get 16 steps per full turn along the bend.
  const int perTurn = n > 8 ? n : 16;
  // With 16 steps per turn a quarter turn gets 5 rings, that is 4 steps. The minimum of 2 gives
  // even a tiny angle a start and an end, and keeps rings - 1 from being zero below.
  const int rings = std::max(2, static_cast<int>(perTurn * angle / (2.0 * std::numbers::pi) + 1.0));
  std::vector<AcGePoint3d> points(static_cast<size_t>(rings) * static_cast<size_t>(n + 1));
  for (int i = 0; i < rings; ++i) {
    const double t = i * angle / (rings - 1);
    const AcGePoint3d centre(bendRadius * std::cos(t), bendRadius * std::sin(t), 0.0);
    const AcGeVector3d outward = centre.asVector().normal();
    AcGeMatrix3d ring;
    // The ring's plane holds the bend's axis and the outward direction, so it stands square to the
    // centre line at this point.
    ring.setCoordSystem(centre, AcGeVector3d::kZAxis, outward, AcGeVector3d::kZAxis.crossProduct(outward));
    CircleRingPoints(points.data() + static_cast<size_t>(i) * (n + 1), n, tubeRadius, ring);
  }
  return DrawPointMesh(geometry, matrix, static_cast<Adesk::UInt32>(rings), static_cast<Adesk::UInt32>(n + 1),
                       points.data());
}

// The growth is added to the diameter, not the radius, and leaves the length alone. A bend
// qualifies only with equal legs, because the torus is built from a single leg length.
bool DrawCircularDuctSurface(AcGiGeometry& geometry, MvProduct* product, double growth) {
  MvObject::DataMap data;
  product->GetData(data);
  const AcGeMatrix3d matrix = product->GetMatrix();
  if (IsExactly(*product, VCircStraight::Desc())) {
    return MeshCylinder(geometry, matrix, Parameter(data, "diameter") + growth, Parameter(data, "length"));
  }
  if (IsExactly(*product, VCircBend::Desc()) &&
      std::fabs(Parameter(data, "length1") - Parameter(data, "length")) < kLegTolerance) {
    return MeshBendTorus(geometry, matrix, Parameter(data, "diameter1") + growth, Parameter(data, "length"),
                         Parameter(data, "angle"));
  }
  return false;
}

bool DrawCircularDuctSurfaces(AcGiGeometry& geometry, MvProduct* product) {
  const MvInsulation* insulation = product->insulation.get();
  // Partial insulation cannot be expressed as one change of diameter for the whole duct.
  if (insulation != nullptr && insulation->IsPartial()) return false;
  // The thickness counts on both sides of the duct: 30 outside and 20 inside give a growth of 60
  // for the outer surface and -40 for the inner one.
  const double outer = insulation != nullptr ? 2.0 * insulation->ExternalThickness() : 0.0;
  const double inner = insulation != nullptr ? -2.0 * insulation->InternalThickness() : 0.0;
  bool drawn = DrawCircularDuctSurface(geometry, product, outer);
  if (drawn && MvAcMain::ProjSettings().showInsulation && (outer > 0.0 || inner < 0.0)) {
    drawn = DrawCircularDuctSurface(geometry, product, inner);
  }
  return drawn;
}

// Approximates the helix by chords, resolution of them to a turn. Subclasses of the straight duct
// are included, and a product without a discipline is treated like a ventilation one.
void DrawSpiralSeam(AcGiGeometry& geometry, MvProduct* product, double resolution) {
  if (resolution < 4.0 || !product->IsKindOf(VCircStraight::Desc()) || product->GetDimension() == nullptr) return;
  const MvDisciplineBase* discipline = product->GetDiscipline();
  if (discipline != nullptr && !discipline->IsKindOf(MvDisciplineVent::Desc())) return;
  try {
    const double tolerance = MvGe::DistTol();
    const double length = product->GetLength();
    // The tolerance lifts the seam slightly off the duct's surface.
    const double diameter = product->GetDimension()->GetWidth() + tolerance;
    if (100.0 * tolerance > length) return;
    const double pitch = std::numbers::pi / 16.0;
    const double chord = diameter * std::sin(std::numbers::pi / resolution);
    // The chord spans one step of the circle; dividing by the cosine lengthens it so that its
    // projection on the cross-section is still that chord. A diameter of 100 at resolution 8 gives
    // a chord of about 38.3 and a step of about 39.0.
    const double step = chord / std::cos(pitch);
    AcGePoint3d point(-length / 2.0, -diameter / 2.0, 0.0);
    AcGeVector3d direction = AcGeVector3d::kZAxis;
    direction.rotateBy(pitch, AcGeVector3d::kYAxis);
    // The first chord leans inward from the tangent by half a step's angle; each later one turns
    // by a whole step, which keeps the points on the circle. Turning by a full circle less an
    // angle is the same as turning back by that angle.
    direction.rotateBy(2.0 * std::numbers::pi - std::numbers::pi / resolution, AcGeVector3d::kXAxis);
    std::vector<AcGePoint3d> points;
    // The tilt by the pitch makes x grow with each step, which ends the loop; the last point kept
    // does not pass the duct's end.
    while (point.x <= length / 2.0) {
      points.push_back(point);
      point = MvGe::Polar(point, direction, step);
      direction.rotateBy(2.0 * std::numbers::pi - 2.0 * std::numbers::pi / resolution, AcGeVector3d::kXAxis);
    }
    if (points.size() < 2) return;
    const AcGeMatrix3d matrix = product->GetMatrix();
    for (AcGePoint3d& p : points) p = matrix * p;
    geometry.polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  } catch (const std::exception&) {
    // A seam that cannot be worked out is left undrawn; the duct itself is drawn.
  }
}

void DrawJointMarkers(AcGiGeometry& geometry, MvProduct* product) {
  for (MvJointIterator it(&product->joints, true); !it.Done(); it++) {
    MvJoint* joint = it.Joint();
    if (joint == nullptr) break;
    if (VRectFlanged* flanged = VRectFlanged::Cast(joint);
        flanged != nullptr && VRectFlanged::GetFlangeTypeAsString(flanged->GetFlangeType()) == "EB") {
      continue;
    }
    // A joint that has a connection gets no arrow, so the markers show the open ends.
    if (product->connections.Find(it.Index())) continue;
    const MvDimension* dimension = joint->GetDimension();
    // All arrow measures are multiples of a: an equivalent dimension of 400 gives a = 100 and an
    // arrow 300 long and 300 wide at its head.
    const double a = dimension != nullptr ? dimension->EqDim() / 4.0 : 50.0;
    if (!(a > 0.0)) continue;
    const MvSituation situation = product->GetGlobalJointSituation(it.Index());
    MvSituation turned = situation;
    turned.yAxis.rotateBy(std::numbers::pi / 2.0, situation.xAxis);
    const AcGePoint3d arrow[] = {{0, -a, 0},          {2 * a, -a, 0}, {2 * a, -1.5 * a, 0}, {3 * a, 0, 0},
                                 {2 * a, 1.5 * a, 0}, {2 * a, a, 0},  {0, a, 0}};
    // The second outline is turned a quarter about the joint's x axis, so the arrow stays readable
    // when one of the two is seen edge-on.
    for (const AcGeMatrix3d& matrix : {situation.GetMatrix(), turned.GetMatrix()}) {
      AcGePoint3d points[std::size(arrow)];
      for (size_t i = 0; i < std::size(arrow); ++i) points[i] = matrix * arrow[i];
      geometry.polyline(static_cast<Adesk::UInt32>(std::size(points)), points);
    }
  }
}
