// The measured characteristic of one damper position of a performance diagram: its
// pressure points, its sound points and its pressure law p = k * q^n. The diagram that
// holds a curve owns it; a curve owns its lists by value.
#pragma once

#include <vector>

class MvCurveData {
 public:
  MvCurveData() = default;
  MvCurveData(double k, double n) : k(k), n(n) {}
  MvCurveData(const MvCurveData&) = default;
  MvCurveData& operator=(const MvCurveData&) = default;
  virtual ~MvCurveData() = default;

  // Flows of the measured pressure points, ascending; the first and the last are the
  // curve's flow range.
  std::vector<double> pressureFlows;
  // Flows of the measured sound points, ascending.
  std::vector<double> soundFlows;
  // The pressure drop at each of pressureFlows; filed and copied, read by no query.
  std::vector<double> pressures;
  // The total sound power level in dB at each of soundFlows.
  std::vector<double> soundLevels;
  double k = 0.0;
  double n = 0.0;
};
