/*
 * Answers the group name, default values and bend angles for piping, while the fitting lengths
 * come from the C++ base and the discipline and system-type texts from the class macros. The
 * registrations tie the classes into the tree that the lookups in MvDisciplineBase search.
 */
#include "settings/MvDisciplinePipe.h"

#include <cmath>

// The third name is the registry parent, which steers GetSystemClass:
// MvDisciplinePipeHeatingReturn asked for eSupply starts at MvDisciplinePipeHeating and finds
// MvDisciplinePipeHeatingSupply. A wrong parent would move that search to another branch.
MV_DEFINE_CLASS(MvDisciplinePipe, "MvDisciplinePipe", "MvDisciplineBase")
MV_DEFINE_CLASS(MvDisciplinePipeColdWater, "MvDisciplinePipeColdWater", "MvDisciplinePipe")
MV_DEFINE_CLASS(MvDisciplinePipeColdWaterColdWater, "MvDisciplinePipeColdWaterColdWater", "MvDisciplinePipeColdWater")
MV_DEFINE_CLASS(MvDisciplinePipeVarmWater, "MvDisciplinePipeVarmWater", "MvDisciplinePipe")
MV_DEFINE_CLASS(MvDisciplinePipeVarmWaterVarmWater, "MvDisciplinePipeVarmWaterVarmWater", "MvDisciplinePipeVarmWater")
MV_DEFINE_CLASS(MvDisciplinePipeVVC, "MvDisciplinePipeVVC", "MvDisciplinePipe")
MV_DEFINE_CLASS(MvDisciplinePipeVVCVVC, "MvDisciplinePipeVVCVVC", "MvDisciplinePipeVVC")
MV_DEFINE_CLASS(MvDisciplinePipeSprinkler, "MvDisciplinePipeSprinkler", "MvDisciplinePipe")
MV_DEFINE_CLASS(MvDisciplinePipeSprinklerSprinkler, "MvDisciplinePipeSprinklerSprinkler", "MvDisciplinePipeSprinkler")
MV_DEFINE_CLASS(MvDisciplinePipeHeating, "MvDisciplinePipeHeating", "MvDisciplinePipe")
MV_DEFINE_CLASS(MvDisciplinePipeHeatingSupply, "MvDisciplinePipeHeatingSupply", "MvDisciplinePipeHeating")
MV_DEFINE_CLASS(MvDisciplinePipeHeatingReturn, "MvDisciplinePipeHeatingReturn", "MvDisciplinePipeHeating")
MV_DEFINE_CLASS(MvDisciplinePipeCooling, "MvDisciplinePipeCooling", "MvDisciplinePipe")
MV_DEFINE_CLASS(MvDisciplinePipeCoolingSupply, "MvDisciplinePipeCoolingSupply", "MvDisciplinePipeCooling")
MV_DEFINE_CLASS(MvDisciplinePipeCoolingReturn, "MvDisciplinePipeCoolingReturn", "MvDisciplinePipeCooling")

namespace {
constexpr double kPipeDefault = 15.0;
// Below this diameter (mm) a pipe may be bent by any whole degree.
constexpr double kFineAngleLimit = 150.0;
}  // namespace

// MvDisciplinePipe itself leaves queryDiscipline empty, so a lookup by this group name passes over
// it and yields a class below it.
const char* MvDisciplinePipe::queryGroup() const { return "Piping"; }

bool MvDisciplinePipe::DefaultDisciplineData(double& value1, double& value2) const {
  value1 = kPipeDefault;
  value2 = kPipeDefault;
  return true;
}

void MvDisciplinePipe::GetPossibleAngles(double size, std::vector<double>& angles) const {
  // A size that is not a number fails the comparison and counts as small.
  if (!(size >= kFineAngleLimit)) {
    for (int degree = 0; degree <= 90; ++degree) angles.push_back(degree);
    return;
  }
  // A diameter of exactly 150 already gets this short list; 149.9 gets the 91 angles from 0 to 90.
  angles.insert(angles.end(), {0.0, 15.0, 30.0, 45.0, 60.0, 90.0});
}
