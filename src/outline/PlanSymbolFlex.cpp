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
// Of each stretch between two curve points of a multi-segment duct.
constexpr double kMaxStretchSamples = 100.0;

// A sample count: the number, truncated, kept within the bounds while it is still a
// number (no value converts out of range).
std::uint32_t SampleCount(double number, double most) {
  const double raw = std::trunc(number);
  return static_cast<std::uint32_t>(std::isnan(raw) ? kMinSamples : std::clamp(raw, kMinSamples, most));
}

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

// The curve of a multi-segment duct sampled stretch by stretch, in drawing coordinates;
// its last curve point is not among the samples.
std::vector<AcGePoint3d> MultiSegmentSamples(VCircFlex2* flex, double step) {
  const std::uint32_t m = flex->GetCurvePointCount();
  const std::vector<AcGePoint3d> curve =
      m == 2 ? std::vector<AcGePoint3d>{flex->StartPoint(), flex->EndPoint()} : flex->GetCurvePoints(m);
  std::vector<AcGePoint3d> samples;
  for (size_t i = 1; i < curve.size(); ++i) {
    const double dist = curve[i - 1].distanceTo(curve[i]);
    const std::uint32_t k = SampleCount(dist / step, kMaxStretchSamples);
    const AcGeVector3d unit = (curve[i] - curve[i - 1]).normal();
    for (std::uint32_t j = 0; j < k; ++j) samples.push_back(MvGe::Polar(curve[i - 1], unit, dist * j / k));
  }
  const AcGeMatrix3d placement = flex->situation.GetMatrix();
  for (AcGePoint3d& p : samples) p.transformBy(placement);
  return samples;
}

}  // namespace

bool DrawFlexSymbol(const PlanSymbol& symbol) {
  if (VCircFlex* flex = VCircFlex::Cast(symbol.product)) {
    const double d = flex->GetDiameter();
    // A duct without diameter has no zigzag (its sampling step would be 0).
    if (!(d > 0.0)) return true;
    Zigzag(symbol, flex->GetCurvePoints(SampleCount(flex->GetLength() / (d / 80.0), kMaxSamples), false), d);
    return true;
  }
  VCircFlex2* flex = VCircFlex2::Cast(symbol.product);
  if (flex == nullptr) return false;
  const double d = flex->GetDiameter();
  if (!(d > 0.0)) return true;
  const std::vector<AcGePoint3d> samples = MultiSegmentSamples(flex, d / 80.0);
  // Fewer than two curve points give no stretch to sample.
  if (!samples.empty()) Zigzag(symbol, samples, d);
  return true;
}
