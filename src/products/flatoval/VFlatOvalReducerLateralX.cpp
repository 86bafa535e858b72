/*
 * Defines the reducing lateral cross. Its constructor gives the form a 0 x 0 reduced end first,
 * then the run and branch sizes width before height, the four lengths, and the angle last.
 */
#include "products/flatoval/VFlatOvalReducerLateralX.h"

MV_DEFINE_CLASS(VFlatOvalReducerLateralX, "VFlatOvalReducerLateralX", "VFlatOvalLateralX")

VFlatOvalReducerLateralX::VFlatOvalReducerLateralX(double width1, double height1, double width3, double height3,
                                                   double width4, double height4, double length1, double length2,
                                                   double length3, double length4, double angle)
    : VFlatOvalReducerForm(0.0, 0.0, width1, height1, width3, height3, width4, height4, length1, length2, length3,
                           length4, angle) {}
