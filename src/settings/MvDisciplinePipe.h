// The piping branch of the discipline tree: cold water, warm water, circulation (VVC),
// sprinkler, heating and cooling, each with its system-type classes. Piping gives default
// fitting lengths and allows every whole degree on small pipes.
#pragma once

#include "settings/MvDisciplineCircFittings.h"
#include "settings/MvDisciplineClassMacros.h"

class MvDisciplinePipe : public MvDisciplineCircFittings {
 public:
  MV_DECLARE_CLASS(MvDisciplinePipe)

  const char* queryGroup() const override;
  bool DefaultDisciplineData(double& value1, double& value2) const override;
  void GetPossibleAngles(double size, std::vector<double>& angles) const override;
};

MV_DISCIPLINE_CLASS(MvDisciplinePipeColdWater, MvDisciplinePipe, "Coldwater")
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeColdWaterColdWater, MvDisciplinePipeColdWater, "Supply", eSupply)
MV_DISCIPLINE_CLASS(MvDisciplinePipeVarmWater, MvDisciplinePipe, "Varmwater")
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeVarmWaterVarmWater, MvDisciplinePipeVarmWater, "Supply", eSupply)
MV_DISCIPLINE_CLASS(MvDisciplinePipeVVC, MvDisciplinePipe, "VVC")
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeVVCVVC, MvDisciplinePipeVVC, "Circulation", eCirculation)
MV_DISCIPLINE_CLASS(MvDisciplinePipeSprinkler, MvDisciplinePipe, "Sprinkler")
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeSprinklerSprinkler, MvDisciplinePipeSprinkler, "Supply", eSupply)
MV_DISCIPLINE_CLASS(MvDisciplinePipeHeating, MvDisciplinePipe, "Heating")
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeHeatingSupply, MvDisciplinePipeHeating, "Supply", eSupply)
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeHeatingReturn, MvDisciplinePipeHeating, "Return", eReturn)
MV_DISCIPLINE_CLASS(MvDisciplinePipeCooling, MvDisciplinePipe, "Cooling")
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeCoolingSupply, MvDisciplinePipeCooling, "Supply", eSupply)
MV_SYSTEM_TYPE_CLASS(MvDisciplinePipeCoolingReturn, MvDisciplinePipeCooling, "Return", eReturn)
