// The sewer branch of the discipline tree: drainage and sewage, each with its outlet
// class. Sewers give the same default fitting lengths as piping, but bend only to a few
// fixed angles and at most pi/3 as a large angle.
#pragma once

#include "settings/MvDisciplineCircFittings.h"
#include "settings/MvDisciplineClassMacros.h"

class MvDisciplineSewer : public MvDisciplineCircFittings {
 public:
  MV_DECLARE_CLASS(MvDisciplineSewer)

  const char* queryGroup() const override;
  bool DefaultDisciplineData(double& value1, double& value2) const override;
  bool SupportsLargeAngles() const override;
  double SupportedLargeAngle() const override;
  void GetPossibleAngles(double size, std::vector<double>& angles) const override;
};

MV_DISCIPLINE_CLASS(MvDisciplineSewerDrainage, MvDisciplineSewer, "Drainage")
MV_SYSTEM_TYPE_CLASS(MvDisciplineSewerDrainageDrainage, MvDisciplineSewerDrainage, "Outlet", eOutlet)
MV_DISCIPLINE_CLASS(MvDisciplineSewerSewage, MvDisciplineSewer, "Sewage")
MV_SYSTEM_TYPE_CLASS(MvDisciplineSewerSewageSewage, MvDisciplineSewerSewage, "Outlet", eOutlet)
