#include "products/flatoval/VFlatOvalEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalEasyBend, "VFlatOvalEasyBend", "VFlatOvalBend")
