#include "products/flatoval/VFlatOvalCircExpX.h"

MV_DEFINE_CLASS(VFlatOvalCircExpX, "VFlatOvalCircExpX", "VFlatOvalCircX")
