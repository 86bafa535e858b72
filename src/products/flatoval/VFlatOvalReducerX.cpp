/*
 * Names the plain cross, not the reducer form between them, as parent.
 */
#include "products/flatoval/VFlatOvalReducerX.h"

MV_DEFINE_CLASS(VFlatOvalReducerX, "VFlatOvalReducerX", "VFlatOvalX")
