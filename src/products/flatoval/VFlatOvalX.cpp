#include "products/flatoval/VFlatOvalX.h"

MV_DEFINE_CLASS(VFlatOvalX, "VFlatOvalX", "VProduct")
