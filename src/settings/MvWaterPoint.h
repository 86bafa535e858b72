// A water point (tapping point) of a pipe connection, keyed by name and text2 together.
// The numbers are set by whoever creates the record.
#pragma once

#include <string>

struct MvWaterPoint {
  std::string name;
  std::string text2;
  std::string text3;
  double value1 = 0.0;
  double value2 = 0.0;
  double value3 = 0.0;
  double value4 = 0.0;

  bool operator==(const MvWaterPoint&) const = default;
};
