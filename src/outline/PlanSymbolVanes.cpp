// The filled plan footprint of a new radiator and the turning vanes of a flat-oval sharp
// bend.
#include <algorithm>
#include <cmath>
#include <memory>

#include "arx/AcDbArc.h"
#include "arx/AcDbPolyline.h"
#include "outline/PlanSymbol.h"
#include "products/equipment/VRadiator.h"
#include "products/flatoval/VFlatOvalSharpBend.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

namespace {

constexpr int kNewStatus = 0;
constexpr double kUprightDegrees = 10.0;
constexpr int kMinVanes = 2;
constexpr int kMaxVanes = 5;

// Draws one segment as wide as the radiator is deep, which shows as a filled rectangle. An
// upside-down radiator has a tilt near 180° and is left out.
void RadiatorFootprint(const PlanSymbol& s, VRadiator* radiator) {
  const double tilt = radiator->situation.GetZVector().angleTo(AcGeVector3d::kZAxis) * 180.0 / M_PI;
  if (radiator->designStatus != kNewStatus || !(tilt < kUprightDegrees)) return;
  const MvRadiatorData& data = radiator->radiatorData;
  // The segment is the middle line of the band: fastDepth = 50 and depth = 100 give y = 100, and
  // the width fills 50 to 150.
  const double y = data.fastDepth + data.depth / 2.0;
  auto* footprint = new AcDbPolyline(2);
  footprint->addVertexAt(0, AcGePoint2d(0, y), 0.0, data.depth, data.depth);
  footprint->addVertexAt(1, AcGePoint2d(data.width, y), 0.0, data.depth, data.depth);
  footprint->transformBy(s.matrix);
  s.Output(footprint);
}

void Vanes(const PlanSymbol& s, VFlatOvalSharpBend* bend) {
  const MvSituation& own = bend->situation;
  const AcGeVector3d z = own.GetZVector();
  if (!(z.z > 0.999 || z.z < -0.999)) return;
  const double angle = bend->GetAngle();
  // tan(A/2) divides: a bend that does not turn, or turns back on itself, gets no vanes.
  if (!(angle > 0.0 && angle < M_PI)) return;
  const double width = VFlatOvalSharpEasyBend::Cast(bend) != nullptr ? bend->GetData("height") : bend->GetData("width");
  const double m = std::min(MvRegUnits::MeasureValue(200), bend->GetLength());
  // Makes the tangent length of an arc turning by angle equal to m: a right-angle bend gets radius
  // = m, a 60° bend about 1.73 m.
  const double radius = m / std::tan(angle / 2.0);
  // One vane per full 120 of width, held to 2 to 5: 500 gives 4, 100 gives 2, 900 gives 5. The
  // inner clamp comes before the cast so that a huge ratio cannot overflow the int.
  const int n = std::clamp(static_cast<int>(std::clamp(width / MvRegUnits::MeasureValue(120), -1.0, 100.0)),
                           kMinVanes, kMaxVanes);
  const AcGeMatrix3d t = own.GetMatrix();
  const AcGeMatrix3d ti = t.inverse();
  const AcGePoint3d centre = bend->GetVisualCenter();
  AcGeVector3d v = (bend->GetGlobalJointPosition(0) - centre).normal();
  // Half of π − angle turns the direction to joint 0 onto the diagonal of the corner, 45° for a
  // right-angle bend.
  v.rotateBy((M_PI - angle) / 2.0, z);
  v = ti * v;
  const AcGePoint3d p = ti * centre;
  const double half = std::cos(angle / 2.0);
  // q lies one radius beyond the end of the diagonal, so a vane circle about it would cut the
  // diagonal just at that end. Each step back moves the cut by 1/(n + 1) of the diagonal, width /
  // cos(angle / 2) long, so the vanes divide it evenly and none falls on an end.
  AcGePoint3d q = MvGe::Polar(p, v, radius + (width / 2.0) / half);
  v = -v;
  const double step = width / (n + 1) / half;
  for (int k = 1; k <= n; ++k) {
    q = MvGe::Polar(q, v, step);
    MvSituation at = own;
    at.origin = t * q;
    at.origin.z = 0.0;
    auto* vane = new AcDbArc(AcGePoint3d::kOrigin, radius, 0.0, angle);
    // The arc is made about the origin, so the bend's axes orient it here and its centre is then
    // set to the vane's point in the plan.
    vane->transformBy(at.GetMatrix());
    vane->setCenter(at.origin);
    s.Output(vane);
  }
}

}  // namespace

// True means the class matched, even if status, tilt or angle kept the symbol from being drawn.
bool DrawRadiatorOrVaneSymbol(const PlanSymbol& symbol) {
  if (VRadiator* radiator = VRadiator::Cast(symbol.product)) {
    RadiatorFootprint(symbol, radiator);
    return true;
  }
  if (VFlatOvalSharpBend* bend = VFlatOvalSharpBend::Cast(symbol.product)) {
    Vanes(symbol, bend);
    return true;
  }
  return false;
}
