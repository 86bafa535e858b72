#include "products/flatoval/VFlatOvalEndCap.h"

MV_DEFINE_CLASS(VFlatOvalEndCap, "VFlatOvalEndCap", "VProduct")
