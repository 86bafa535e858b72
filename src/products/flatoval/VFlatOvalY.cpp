#include "products/flatoval/VFlatOvalY.h"

MV_DEFINE_CLASS(VFlatOvalY, "VFlatOvalY", "VProduct")
