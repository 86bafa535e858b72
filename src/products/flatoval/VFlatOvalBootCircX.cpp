#include "products/flatoval/VFlatOvalBootCircX.h"

MV_DEFINE_CLASS(VFlatOvalBootCircX, "VFlatOvalBootCircX", "VFlatOvalCircX")
