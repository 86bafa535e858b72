// The class factories that a module offers to other programs through COM. A module
// registers all of its own at once with RegisterAll. This module has no factories (it
// serves no COM class), so registering them succeeds with nothing to do.
#pragma once

#include "win/WinTypes.h"

class COleObjectFactory {
 public:
  // Registers every factory of the module with COM; TRUE when all of them were registered.
  static BOOL RegisterAll();
};
