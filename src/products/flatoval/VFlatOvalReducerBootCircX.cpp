/*
 * Defines the circular-boot reducing cross, with the plain cross as named parent.
 */
#include "products/flatoval/VFlatOvalReducerBootCircX.h"

MV_DEFINE_CLASS(VFlatOvalReducerBootCircX, "VFlatOvalReducerBootCircX", "VFlatOvalBootCircX")
