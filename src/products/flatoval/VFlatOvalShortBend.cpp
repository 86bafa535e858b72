#include "products/flatoval/VFlatOvalShortBend.h"

MV_DEFINE_CLASS(VFlatOvalShortBend, "VFlatOvalShortBend", "VFlatOvalBend")
