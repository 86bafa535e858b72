#include "products/flatoval/VFlatOvalSharpBend.h"

MV_DEFINE_CLASS(VFlatOvalSharpBend, "VFlatOvalSharpBend", "VFlatOvalBend")
