#include "products/equipment/MvHeatOutput.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double kTolerance = 0.0005;       // of both loops
constexpr double kFirstOffset = 1.0;        // below the supply temperature
constexpr double kStep = 0.01;              // K
constexpr double kClosestToRoom = 5.0;      // K above the rating point's room temperature
constexpr double kCorrectionSlope = 0.055;  // of the width-to-height correction
constexpr double kCorrectionOffset = 0.11;
constexpr double kHeatCapacity = 4180.0;  // J/(kg K), of water
constexpr double kPercent = 100.0;
constexpr int kMostDropPasses = 1000;

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

}  // namespace

bool SearchHeatOutput(const MvHeatTransferPoint& point, const MvHeatOutputQuestion& q, MvHeatOutput& answer) {
  const double t1 = point.tempIn, t2 = point.tempOut, t3 = point.tempRoom, q0 = point.effect;
  if (!AllFinite({t1, t2, t3, q0, q.n, q.width, q.height, q.tIn, q.tOut, q.tRoom, q.required})) return false;
  const double d0 = t1 - t2;
  const double k = (t1 - t3) * (t2 - t3);
  const double g = kCorrectionSlope * q.width / q.height - kCorrectionOffset;
  const double h = q.n / 2;
  const double target = q.required / q0;
  double o = d0, previous = 0.0, tRet = q.tIn - kFirstOffset, ratio = 0.0;
  int steps = 0;
  bool dropSettled = false;
  // Written as "not within", so that a difference that is not a number ends the loop.
  while (std::abs(target - ratio) > kTolerance) {
    tRet -= kStep;
    ++steps;
    if (tRet < t3 + kClosestToRoom) return false;
    // The drop at rated flow is a fixed point of values that stay fixed during the
    // call: it is worked out in the first pass only.
    if (!dropSettled) {
      int passes = 0;
      while (std::abs(previous - o) / o > kTolerance) {
        if (++passes > kMostDropPasses) return false;
        previous = o;
        o = d0 * std::pow((q.tIn - q.tRoom) * (q.tIn - o - q.tRoom) / k, h);
      }
      dropSettled = true;
    }
    ratio = std::pow((q.tIn - q.tRoom) * (tRet - q.tRoom) / k, h) * std::pow((q.tIn - d0 - q.tRoom) / (t1 - o - t3), g);
    if (std::isnan(ratio)) return false;
  }
  answer.tReturn = tRet;
  answer.flow = q.required / ((q.tIn - tRet) * kHeatCapacity);
  if (q.required == 0.0) {
    answer.percent = 0;
  } else {
    // Truncated toward zero; a share beyond what an int holds is held at its end.
    const double percent = q0 / q.required * kPercent;
    answer.percent = static_cast<int>(std::clamp(percent, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  }
  answer.steps = steps;
  return true;
}
