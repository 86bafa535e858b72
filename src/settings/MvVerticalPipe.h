// A pipe that runs in a vertical (riser); the name is its key. The numbers are set by
// whoever creates the record.
#pragma once

#include <string>

struct MvVerticalPipe {
  std::string name;
  std::string text2;
  double value1 = 0.0;
  double value2 = 0.0;
  double value3 = 0.0;

  bool operator==(const MvVerticalPipe&) const = default;
};
