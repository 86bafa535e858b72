#include "settings/MvDisciplineBase.h"

void MvDisciplineBase::GetPossibleAngles(double size, std::vector<double>& angles) const {}
