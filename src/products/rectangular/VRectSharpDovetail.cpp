/*
 * Gives the class its runtime identity under VRectDovetail, whose methods it inherits unchanged.
 */
#include "products/rectangular/VRectSharpDovetail.h"

MV_DEFINE_CLASS(VRectSharpDovetail, "VRectSharpDovetail", "VRectDovetail")
