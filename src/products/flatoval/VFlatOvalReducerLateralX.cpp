#include "products/flatoval/VFlatOvalReducerLateralX.h"

MV_DEFINE_CLASS(VFlatOvalReducerLateralX, "VFlatOvalReducerLateralX", "VFlatOvalLateralX")
