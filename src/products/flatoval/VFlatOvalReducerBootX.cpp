/*
 * Defines the reducing boot cross under the plain boot cross as parent.
 */
#include "products/flatoval/VFlatOvalReducerBootX.h"

MV_DEFINE_CLASS(VFlatOvalReducerBootX, "VFlatOvalReducerBootX", "VFlatOvalBootX")
