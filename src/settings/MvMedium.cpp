/*
 * Answers both queries with false and leaves the caller's value alone, so a derived medium
 * overrides them to supply data.
 */
#include "settings/MvMedium.h"

bool MvMedium::GetDensity(double /*temperature*/, double& /*density*/) const { return false; }

bool MvMedium::GetKinematicViscosity(double /*temperature*/, double& /*viscosity*/) const { return false; }
