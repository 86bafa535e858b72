// The module's global state as the host integration holds it: the one workspace, made at
// load and destroyed when the module leaves the process, and the start-up of the model.
#pragma once

class MvProjectSettings;
class MvWorkspace;

class MvAcMain {
 public:
  // The one global workspace (defined with the other load-time objects).
  static MvWorkspace workspace;

  static MvWorkspace& Workspace() { return workspace; }
  // The project settings of the one global workspace.
  static MvProjectSettings& ProjSettings();
  // Registers the model classes, sets the distance tolerance and the circular bend
  // angles, and gives the project settings their start values, with the ventilation
  // system "KX1" of class 0 active.
  static void InitApplication();
};
