#include "products/flatoval/VFlatOvalSBend.h"

MV_DEFINE_CLASS(VFlatOvalSBend, "VFlatOvalSBend", "VProduct")
