#include "host/MvAcMain.h"

#include "host/MvWorkspace.h"
#include "settings/MvDisciplineBase.h"

MvWorkspace& MvAcMain::Workspace() {
  // Made on first use and never freed, so no static destructor can outlive it.
  static MvWorkspace* workspace = new MvWorkspace;
  return *workspace;
}

MvProjectSettings& MvAcMain::ProjSettings() { return *Workspace().GetSettings(); }

void MvAcMain::InitApplication() {
  MvDisciplineBase::RegisterClasses();
  ProjSettings().SetStartValues();
}
