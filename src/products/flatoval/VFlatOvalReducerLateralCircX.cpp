/*
 * Defines the reducing lateral circular cross, whose named parent is also its direct C++ base.
 */
#include "products/flatoval/VFlatOvalReducerLateralCircX.h"

MV_DEFINE_CLASS(VFlatOvalReducerLateralCircX, "VFlatOvalReducerLateralCircX", "VFlatOvalLateralCircX")
