// The project's pipe connections, in insertion order. Names may repeat; look-up and
// removal take the first exact match, and an empty name matches nothing.
#pragma once

#include <string>
#include <vector>

#include "settings/MvPipeConnection.h"

class MvPipeConnections : public std::vector<MvPipeConnection> {
 public:
  // False for an empty name; otherwise appends a connection without water points.
  bool AddPipeConnection(std::string name);
  // The first connection of the name, or null; valid until the list changes.
  MvPipeConnection* GetPipeConnection(std::string name);
  bool RemovePipeConnection(std::string name);
};
