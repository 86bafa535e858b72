/*
 * Rounds by scaling: 1.2345 with 3 goes through 12345, 1234.5 and 1235 to 1.235.
 */
#include "util/RoundHalfAwayFromZero.h"

#include <cmath>

#include "util/MvUtil.h"

double RoundHalfAwayFromZero(double x, int n) {
  const double t = x * std::pow(10.0, n + 1);
  return RoundHalfAwayFromZero(t / 10) / std::pow(10.0, n);
}
