/*
 * Registers the class under VFlatOvalX; its flat-side behaviour comes through the
 * BranchesOnFlatSides override.
 */
#include "products/flatoval/VFlatOvalFlatX.h"

MV_DEFINE_CLASS(VFlatOvalFlatX, "VFlatOvalFlatX", "VFlatOvalX")
