/*
 * Registers the damper below its C++ base, so registry and inheritance agree.
 */
#include "products/circular/VCircMeasureDamper.h"

MV_DEFINE_CLASS(VCircMeasureDamper, "VCircMeasureDamper", "VCircBalancingDamper")
