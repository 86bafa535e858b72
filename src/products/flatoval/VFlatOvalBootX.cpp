#include "products/flatoval/VFlatOvalBootX.h"

MV_DEFINE_CLASS(VFlatOvalBootX, "VFlatOvalBootX", "VFlatOvalX")
