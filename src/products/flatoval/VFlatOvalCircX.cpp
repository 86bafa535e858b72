#include "products/flatoval/VFlatOvalCircX.h"

MV_DEFINE_CLASS(VFlatOvalCircX, "VFlatOvalCircX", "VProduct")
