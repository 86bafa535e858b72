/*
 * Supplies the answers in which sewers differ from the base: group name, default values,
 * large-angle limit and bend angles, each fixed for the whole branch.
 */
#include "settings/MvDisciplineSewer.h"

#include <numbers>

MV_DEFINE_CLASS(MvDisciplineSewer, "MvDisciplineSewer", "MvDisciplineBase")
MV_DEFINE_CLASS(MvDisciplineSewerDrainage, "MvDisciplineSewerDrainage", "MvDisciplineSewer")
MV_DEFINE_CLASS(MvDisciplineSewerDrainageDrainage, "MvDisciplineSewerDrainageDrainage", "MvDisciplineSewerDrainage")
MV_DEFINE_CLASS(MvDisciplineSewerSewage, "MvDisciplineSewerSewage", "MvDisciplineSewer")
MV_DEFINE_CLASS(MvDisciplineSewerSewageSewage, "MvDisciplineSewerSewageSewage", "MvDisciplineSewerSewage")

namespace {
constexpr double kSewerDefault = 75.0;
}  // namespace

const char* MvDisciplineSewer::queryGroup() const { return "Sewer"; }

bool MvDisciplineSewer::DefaultDisciplineData(double& value1, double& value2) const {
  value1 = kSewerDefault;
  value2 = kSewerDefault;
  return true;
}

bool MvDisciplineSewer::SupportsLargeAngles() const { return false; }

// This is 60 degrees, where the base gives 180.
double MvDisciplineSewer::SupportedLargeAngle() const { return std::numbers::pi / 3.0; }

// The size is ignored, so a 50 mm and a 200 mm pipe get the same eight angles.
void MvDisciplineSewer::GetPossibleAngles(double, std::vector<double>& angles) const {
  // Whole degrees, as the sewer fittings are made: 22, 67 and 88.
  angles.insert(angles.end(), {0.0, 15.0, 22.0, 30.0, 45.0, 67.0, 88.0, 90.0});
}
