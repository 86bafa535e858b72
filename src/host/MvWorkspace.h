// The module's workspace: the project settings of the drawing session, embedded by value.
#pragma once

#include "settings/MvProjectSettings.h"

class MvWorkspace {
 public:
  // The settings with their built-in defaults, except that the number the project file
  // stores right after the text style starts at 50.
  MvWorkspace();

  // The embedded settings; never null, owned by the workspace.
  MvProjectSettings* GetSettings() { return &settings; }

 private:
  MvProjectSettings settings;
};
