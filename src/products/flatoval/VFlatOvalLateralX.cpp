/*
 * Registers the class under VFlatOvalX, passing over the VFlatOvalLateralForm template between.
 */
#include "products/flatoval/VFlatOvalLateralX.h"

MV_DEFINE_CLASS(VFlatOvalLateralX, "VFlatOvalLateralX", "VFlatOvalX")
