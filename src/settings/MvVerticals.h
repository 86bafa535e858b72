// The project's verticals (risers), in insertion order. Names may repeat; removal takes
// the first match. There is no look-up: callers walk the list.
#pragma once

#include <string>
#include <vector>

#include "settings/MvVertical.h"

class MvVerticals : public std::vector<MvVertical> {
 public:
  // False for an empty name; otherwise appends a vertical without pipes.
  bool AddVertical(std::string name, double value1, double value2);
  // Erases the first vertical of the name; false for an empty name or none found.
  bool RemoveVertical(std::string name);
};
