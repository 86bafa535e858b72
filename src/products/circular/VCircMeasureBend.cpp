/*
 * Registers the bend below VCircBend, which is also its C++ base.
 */
#include "products/circular/VCircMeasureBend.h"

MV_DEFINE_CLASS(VCircMeasureBend, "VCircMeasureBend", "VCircBend")
