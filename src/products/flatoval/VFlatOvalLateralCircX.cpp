/*
 * Registers the class under VFlatOvalCircX, passing over the VFlatOvalLateralForm template
 * between.
 */
#include "products/flatoval/VFlatOvalLateralCircX.h"

MV_DEFINE_CLASS(VFlatOvalLateralCircX, "VFlatOvalLateralCircX", "VFlatOvalCircX")
