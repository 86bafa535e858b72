/*
 * Gives the class its runtime identity under VRectRadiusTee, whose methods it inherits unchanged.
 */
#include "products/rectangular/VRectSharpRadiusTee.h"

MV_DEFINE_CLASS(VRectSharpRadiusTee, "VRectSharpRadiusTee", "VRectRadiusTee")
