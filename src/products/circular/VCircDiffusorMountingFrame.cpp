/*
 * Registers the class under VCircReducer, whose behaviour it takes unchanged.
 */
#include "products/circular/VCircDiffusorMountingFrame.h"

MV_DEFINE_CLASS(VCircDiffusorMountingFrame, "VCircDiffusorMountingFrame", "VCircReducer")
