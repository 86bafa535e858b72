/*
 * Defines the reducing expanded cross, with the plain expanded cross as named parent.
 */
#include "products/flatoval/VFlatOvalReducerExpX.h"

MV_DEFINE_CLASS(VFlatOvalReducerExpX, "VFlatOvalReducerExpX", "VFlatOvalExpX")
