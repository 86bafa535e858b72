#include "products/flatoval/VFlatOvalSEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalSEasyBend, "VFlatOvalSEasyBend", "VFlatOvalSBend")
