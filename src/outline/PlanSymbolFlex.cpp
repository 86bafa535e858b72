// The zigzag of flexible ducts: vertices swinging alternately to the two sides of the
// duct's curve by a quarter of the diameter, at least an eighth of it apart in plan, the
// two ends on the curve.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "arx/AcDbPolyline.h"
#include "outline/PlanSymbol.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "util/MvGe.h"

namespace {

constexpr double kMinSamples = 5.0;
constexpr double kMaxSamples = 1000.0;

double PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void Zigzag(const PlanSymbol& s, const std::vector<AcGePoint3d>& p, double diameter) {
  const double swing = diameter / 4, spacing = diameter / 8;
  AcGeVector3d dir = s.product->GetGlobalJointSituation(0).xAxis;
  bool side = false;
  AcGePoint3d last(0, 0, 0);
  auto* zigzag = new AcDbPolyline(static_cast<unsigned>(p.size()));
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    AcGePoint3d q = p[i];
    const AcGePoint3d o = p[i];
    if (i > 0) {
      if (p[i - 1].distanceTo(q) > 0.001) dir = (p[i - 1] - q).normal();
      if (i < n - 1) {
        if (PlanDistance(q, last) < spacing) continue;
        AcGeVector3d perp = dir.perpVector();
        if (side) perp = -perp;
        q = MvGe::Polar(q, perp.normal(), swing);
      }
    }
    last = o;
    side = !side;
    // Inserted at the front: the vertices run from the last point back to the first.
    zigzag->addVertexAt(0, AcGePoint2d(q.x, q.y));
  }
  s.Output(zigzag);
}

}  // namespace

bool DrawFlexSymbol(const PlanSymbol& symbol) {
  VCircFlex* flex = VCircFlex::Cast(symbol.product);
  if (flex == nullptr) return VCircFlex2::Cast(symbol.product) != nullptr;
  const double d = flex->GetDiameter();
  // A duct without diameter has no zigzag (its sampling step would be 0).
  if (!(d > 0.0)) return true;
  // The count is bounded as a number before it becomes one, so no length overflows it.
  const double raw = std::trunc(flex->GetLength() / (d / 80.0));
  const double count = std::isnan(raw) ? kMinSamples : std::clamp(raw, kMinSamples, kMaxSamples);
  Zigzag(symbol, flex->GetCurvePoints(static_cast<std::uint32_t>(count), false), d);
  return true;
}
