#include "products/flatoval/VFlatOvalShortEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalShortEasyBend, "VFlatOvalShortEasyBend", "VFlatOvalShortBend")
