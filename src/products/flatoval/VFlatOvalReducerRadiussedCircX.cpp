/*
 * Names the plain cross, not the reducer form between them, as parent.
 */
#include "products/flatoval/VFlatOvalReducerRadiussedCircX.h"

MV_DEFINE_CLASS(VFlatOvalReducerRadiussedCircX, "VFlatOvalReducerRadiussedCircX", "VFlatOvalRadiussedCircX")
