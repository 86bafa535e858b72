/*
 * Defines the reducing cross with circular flat-side branches, parented to VFlatOvalFlatCircX.
 */
#include "products/flatoval/VFlatOvalReducerFlatCircX.h"

MV_DEFINE_CLASS(VFlatOvalReducerFlatCircX, "VFlatOvalReducerFlatCircX", "VFlatOvalFlatCircX")
