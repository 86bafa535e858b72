#include "products/flatoval/VFlatOvalExpX.h"

MV_DEFINE_CLASS(VFlatOvalExpX, "VFlatOvalExpX", "VFlatOvalX")
