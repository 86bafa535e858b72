/*
 * Answers pressure, sound and flow questions from curves of the form pressure = k * flow^n. The
 * pressure limits come from the curve laws, while a curve's sound comes from its own list of flows
 * and levels, with one of two lookups chosen by the ascending flag. Both lookups can extend along
 * the chord between the first and last points, capped at a multiple of an end level.
 */
#include "calc/MvStandardDiagram.h"

#include <algorithm>
#include <cmath>

namespace {

// Extrapolated levels stay within this multiple of the end level they start from.
constexpr double kExtrapolationLimit = 1.5;
// GetClosestFixedPositionFlow answers in the unit of its callers.
constexpr double kFixedPositionFlowDivisor = 1000.0;

bool CopyLaw(const MvCurveData* curve, double& k, double& n) {
  if (!curve) return false;
  k = curve->k;
  n = curve->n;
  return true;
}

}  // namespace

MvStandardDiagram::MvStandardDiagram() : MvDiagram(MvDef::eDiagram) { type = MvDef::eStandardDiagram; }

int MvStandardDiagram::InFields(MvFiler* filer, int version) {
  Record record;
  if (!ReadRecord(filer, version, record)) return 0;
  Adopt(std::move(record));
  InitializeCurveOrder();
  return 1;
}

int MvStandardDiagram::OutFields(MvFiler* filer) const { return WriteRecord(filer) ? 1 : 0; }

double MvStandardDiagram::MinPressure(double flow) const {
  const MvCurveData* open = OpenCurve();
  if (!open) return 0.0;
  return std::min(GetPressure(flow, open->k, open->n), kPressureLimit);
}

double MvStandardDiagram::MaxPressure(double flow) const {
  double largest = 0.0;
  // Every curve is tried, not just the closed one: with different exponents, the curve giving the
  // highest pressure can change with the flow.
  for (const auto& entry : curves)
    largest = std::max(largest, entry.second->k * std::pow(flow, entry.second->n));
  return std::min(largest, kPressureLimit);
}

double MvStandardDiagram::GetLw(double flow, double pressure) const {
  return InterpolateLw(flow, pressure, true, PositiveLog10);
}

double MvStandardDiagram::GetSoundPoint(double flow, const MvCurveData* curve) const {
  if (!curve) return 0.0;
  const std::vector<double>& x = curve->soundFlows;
  const std::vector<double>& y = curve->soundLevels;
  // The two lists are read from files with counts of their own; only their common
  // length is used.
  const std::size_t m = std::min(x.size(), y.size());
  if (!ascending) return SoundPointDescending(flow, x, y, m);
  for (std::size_t i = 0; i < m; ++i) {
    // One listed flow at or above the asked one is enough for the base lookup; only a flow beyond
    // all of them is extrapolated.
    if (flow <= x[i]) return MvDiagram::GetSoundPoint(flow, curve);
  }
  return ExtrapolateAscending(flow, x, y, m);
}

double MvStandardDiagram::ExtrapolateAscending(double flow, const std::vector<double>& x,
                                               const std::vector<double>& y,
                                               std::size_t m) {
  if (m == 0) return 0.0;
  const double end = y[m - 1];
  // One point, or a chord without extent, gives no direction: the last level answers.
  if (m == 1 || x[m - 1] == x[0]) return end;
  const double e = y[0] + (flow - x[0]) / (x[m - 1] - x[0]) * (end - y[0]);
  // Levels 30 at flow 100 and 40 at flow 200 give 50 at flow 300; at 500 the chord reaches 70 and
  // is held at 1.5 * 40 = 60.
  return e / end > kExtrapolationLimit ? kExtrapolationLimit * end : e;
}

double MvStandardDiagram::SoundPointDescending(double flow, const std::vector<double>& x,
                                               const std::vector<double>& y, std::size_t m) {
  if (m == 0) return 0.0;
  if (m == 1) return y[0];
  // The walk goes from the last point back to the second. With flows 100, 200, 300 and levels 30,
  // 40, 45, a flow of 250 stops at 200 and interpolates to 42.5; from 300 on the last level
  // answers unchanged.
  for (std::size_t i = m - 1; i >= 1; --i) {
    if (!(flow >= x[i])) continue;
    if (flow == x[i]) return y[i];
    if (i != m - 1 && x[i] != x[i + 1])
      return y[i + 1] + (flow - x[i + 1]) / (x[i] - x[i + 1]) * (y[i] - y[i + 1]);
    return y[i];
  }
  // Below the second point: the chord from the last point to the first.
  if (y[0] <= 0.0) return 0.0;
  if (x[0] == x[m - 1]) return y[m - 1];
  // With flows 100, 200, 300 and levels 30, 40, 45, a flow of 150 gives 45 - 0.75 * 15 = 33.75.
  // The cap uses the first level, which is positive here.
  const double e = y[m - 1] + (flow - x[m - 1]) / (x[0] - x[m - 1]) * (y[0] - y[m - 1]);
  return e / y[0] > kExtrapolationLimit ? kExtrapolationLimit * y[0] : e;
}

bool MvStandardDiagram::GetClosestFixedPositionFlow(double flow, double pressure,
                                                    double& flowOut) const {
  flowOut = 0.0;
  double best = 999999999.0;
  WalkCurves(true, [&](int, const MvCurveData& curve) {
    // Solves pressure = k * q^n for q and divides by 1000, so the asked flow must be in that
    // divided unit. A pressure of 100 with k = 0.01 and n = 2 gives 100, hence 0.1.
    const double q = std::pow(pressure / curve.k, 1.0 / curve.n) / kFixedPositionFlowDivisor;
    if (std::fabs(flow - q) < best) {
      best = std::fabs(flow - q);
      flowOut = q;
    }
    return false;
  });
  // A flow of 0 doubles as the mark that no curve was chosen.
  return flowOut != 0.0;
}

double MvStandardDiagram::GetDamperPosition(double flow, double pressure) const {
  return ScanPosition(ScanPositions(flow, pressure));
}

bool MvStandardDiagram::GetOpenCurveData(double& k, double& n) const {
  return CopyLaw(OpenCurve(), k, n);
}

bool MvStandardDiagram::GetClosedCurveData(double& k, double& n) const {
  return CopyLaw(ClosedCurve(), k, n);
}
