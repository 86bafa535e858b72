#include "products/flatoval/VFlatOvalFlatCircX.h"

MV_DEFINE_CLASS(VFlatOvalFlatCircX, "VFlatOvalFlatCircX", "VFlatOvalCircX")
