// Pixel samples of plotted plans, for the tests that run cadhost's PLOT.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace outline_test {

inline constexpr const char* kRsvg = "/usr/bin/rsvg-convert";

// The darkest of the 7 x 7 pixels around each pixel position of the PNG, as the sum of
// its three channels (765 is white).
inline std::vector<int> Darkness(const std::string& png, const std::vector<std::pair<int, int>>& at) {
  std::vector<std::string> args = {std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py", png};
  for (const auto& [x, y] : at) args.push_back(std::to_string(x) + "," + std::to_string(y));
  const auto sampled = aerodux::test::RunProcess("/usr/bin/python3", args);
  std::vector<int> sums;
  std::istringstream in(sampled.output);
  int r = 0, g = 0, b = 0;
  while (in >> r >> g >> b) sums.push_back(r + g + b);
  return sums;
}

}  // namespace outline_test
