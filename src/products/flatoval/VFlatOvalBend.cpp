#include "products/flatoval/VFlatOvalBend.h"

MV_DEFINE_CLASS(VFlatOvalBend, "VFlatOvalBend", "VProduct")
