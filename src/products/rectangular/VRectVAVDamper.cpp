/*
 * Registers the damper class under its parent's name; all behaviour is inherited.
 */
#include "products/rectangular/VRectVAVDamper.h"

MV_DEFINE_CLASS(VRectVAVDamper, "VRectVAVDamper", "VRectDamper")
