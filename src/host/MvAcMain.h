// The module's global state as the host integration holds it: the one workspace, alive
// until the process ends, and the start-up of the project settings.
#pragma once

class MvProjectSettings;
class MvWorkspace;

class MvAcMain {
 public:
  // The one global workspace.
  static MvWorkspace& Workspace();
  // The project settings of the one global workspace.
  static MvProjectSettings& ProjSettings();
  // Registers the discipline classes and gives the project settings their start values,
  // with the ventilation system "KX1" of class 0 active.
  static void InitApplication();
};
