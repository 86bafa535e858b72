#include "products/flatoval/VFlatOvalRadiussedCircX.h"

MV_DEFINE_CLASS(VFlatOvalRadiussedCircX, "VFlatOvalRadiussedCircX", "VFlatOvalCircX")
