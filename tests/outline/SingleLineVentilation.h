// While one lives, ventilation ducts of 125 and less are drawn as single lines: the
// project's discipline defaults get that scaled width for ventilation, and the defaults
// it found are put back when it goes.
#pragma once

#include "settings/MvAcMain.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvProjectSettings.h"

namespace outline_test {

class SingleLineVentilation {
 public:
  SingleLineVentilation() : saved(MvAcMain::ProjSettings().disciplineDefaults) {
    VCircStraight probe;
    probe.SetDiscipline("Ventilation");
    MvAcMain::ProjSettings().disciplineDefaults.push_back({probe.GetDiscipline()->queryDiscipline(), "", 0, 0, 125});
  }
  SingleLineVentilation(const SingleLineVentilation&) = delete;
  SingleLineVentilation& operator=(const SingleLineVentilation&) = delete;
  ~SingleLineVentilation() { MvAcMain::ProjSettings().disciplineDefaults = saved; }

 private:
  decltype(MvProjectSettings::disciplineDefaults) saved;
};

}  // namespace outline_test
