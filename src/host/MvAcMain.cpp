#include "host/MvAcMain.h"

#include "host/MvWorkspace.h"
#include "object/MvBuildAllClasses.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

MvProjectSettings& MvAcMain::ProjSettings() { return *Workspace().GetSettings(); }

void MvAcMain::InitApplication() {
  MvBuildAllClasses();
  // One millimetre in the user's length unit, taken once: a later change of the unit
  // leaves the tolerance as it was.
  MvGe::distanceTolerance = MvRegUnits::MeasureValue(1.0);
  MvGe::circAngles.clear();
  MvGe::circAngles.insert(MvGe::circAngles.end(), {0.0, 15.0, 30.0, 45.0, 60.0, 90.0});
  ProjSettings().SetStartValues();
}
