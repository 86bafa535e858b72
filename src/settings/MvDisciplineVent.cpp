/*
 * Registers the ventilation classes and gives the answers they share; the eight system types are
 * siblings below MvDisciplineVentVent, so GetSystemClass on one of them can find another.
 */
#include "settings/MvDisciplineVent.h"

MV_DEFINE_CLASS(MvDisciplineVent, "MvDisciplineVent", "MvDisciplineBase")
MV_DEFINE_CLASS(MvDisciplineVentVent, "MvDisciplineVentVent", "MvDisciplineVent")
MV_DEFINE_CLASS(MvDisciplineVentVentSupply, "MvDisciplineVentVentSupply", "MvDisciplineVentVent")
MV_DEFINE_CLASS(MvDisciplineVentVentExhaust, "MvDisciplineVentVentExhaust", "MvDisciplineVentVent")
MV_DEFINE_CLASS(MvDisciplineVentVentOutlet, "MvDisciplineVentVentOutlet", "MvDisciplineVentVent")
MV_DEFINE_CLASS(MvDisciplineVentVentInlet, "MvDisciplineVentVentInlet", "MvDisciplineVentVent")
MV_DEFINE_CLASS(MvDisciplineVentVentReturn, "MvDisciplineVentVentReturn", "MvDisciplineVentVent")
MV_DEFINE_CLASS(MvDisciplineVentVentSurplus, "MvDisciplineVentVentSurplus", "MvDisciplineVentVent")
MV_DEFINE_CLASS(MvDisciplineVentVentCirculation, "MvDisciplineVentVentCirculation", "MvDisciplineVentVent")
MV_DEFINE_CLASS(MvDisciplineVentVentSmoke, "MvDisciplineVentVentSmoke", "MvDisciplineVentVent")

const char* MvDisciplineVent::queryGroup() const { return "Ventilation"; }

// Leaves both values as the caller set them, where the base would zero them, so they count only
// after a true answer.
bool MvDisciplineVent::DefaultDisciplineData(double&, double&) const { return false; }

bool MvDisciplineVent::SupportsMinLength() const { return true; }

// The same six angles as for a pipe of 150 mm or more, whatever the size.
void MvDisciplineVent::GetPossibleAngles(double, std::vector<double>& angles) const {
  angles.insert(angles.end(), {0.0, 15.0, 30.0, 45.0, 60.0, 90.0});
}

void MvDisciplineVent::VentHook(std::intptr_t) {}
