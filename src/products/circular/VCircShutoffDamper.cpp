/*
 * Defines the run-time class; its behaviour comes from VCircDamper.
 */
#include "products/circular/VCircShutoffDamper.h"

MV_DEFINE_CLASS(VCircShutoffDamper, "VCircShutoffDamper", "VCircDamper")
