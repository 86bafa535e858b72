// The module's workspace: the project settings of the drawing session, embedded by value.
#pragma once

#include "settings/MvProjectSettings.h"

class MvWorkspace {
 public:
  // The embedded settings; never null, owned by the workspace.
  MvProjectSettings* GetSettings() { return &settings; }

 private:
  MvProjectSettings settings;
};
