/*
 * Registers the class under VCircDamper, which supplies all its behaviour.
 */
#include "products/circular/VCircBalancingDamper.h"

MV_DEFINE_CLASS(VCircBalancingDamper, "VCircBalancingDamper", "VCircDamper")
