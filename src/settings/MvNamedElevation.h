// An elevation that the user picks by name; the elevation is a length in the user's
// length unit.
#pragma once

#include <string>

struct MvNamedElevation {
  std::string name;
  double elevation = 0.0;

  bool operator==(const MvNamedElevation&) const = default;
};
