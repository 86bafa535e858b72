// A vertical (riser) of the project and the pipes that run in it, in insertion order.
// The name is its key; names may repeat, and the first match counts.
#pragma once

#include <string>
#include <vector>

#include "settings/MvVerticalPipe.h"

struct MvVertical {
  // False for an empty name; otherwise appends the pipe.
  bool AddPipe(std::string pipeName, std::string pipeText2, double pipeValue1, double pipeValue2, double pipeValue3);
  // False for an index outside the list.
  bool RemovePipe(int index);
  // Erases the first pipe of the name; false for an empty name or none found.
  bool RemovePipe(std::string pipeName);

  bool operator==(const MvVertical&) const = default;

  std::string name;
  double value1 = 0.0;
  double value2 = 0.0;
  std::vector<MvVerticalPipe> pipes;
};
