#include "products/flatoval/VFlatOvalSharpEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalSharpEasyBend, "VFlatOvalSharpEasyBend", "VFlatOvalSharpBend")
