/*
 * Registers the duct with VCircStraight, its C++ base, as parent.
 */
#include "products/circular/VCircMeasureStraight.h"

MV_DEFINE_CLASS(VCircMeasureStraight, "VCircMeasureStraight", "VCircStraight")
