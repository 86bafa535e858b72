#include "products/flatoval/VFlatOvalBootTap.h"

MV_DEFINE_CLASS(VFlatOvalBootTap, "VFlatOvalBootTap", "VFlatOvalSaddle")
