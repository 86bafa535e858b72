/*
 * Registers the radiused branch under VRectBranch, from which its behaviour is inherited.
 */
#include "products/rectangular/VRectRadiusBranch.h"

MV_DEFINE_CLASS(VRectRadiusBranch, "VRectRadiusBranch", "VRectBranch")
