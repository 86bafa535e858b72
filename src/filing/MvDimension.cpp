/*
 * Gives the sizeless base its neutral answers: zero for sizes, false for equality, and no effect
 * for growth.
 */
#include "filing/MvDimension.h"

MV_DEFINE_CLASS(MvDimension, "MvDimension", "MvObject")

double MvDimension::EqDim() const { return 0.0; }
double MvDimension::GetWidth() const { return 0.0; }
double MvDimension::GetHeight() const { return 0.0; }
bool MvDimension::Equals(const MvDimension* other) const { return false; }
void MvDimension::Add(double x) {}
