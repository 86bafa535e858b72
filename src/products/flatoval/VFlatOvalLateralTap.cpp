#include "products/flatoval/VFlatOvalLateralTap.h"

MV_DEFINE_CLASS(VFlatOvalLateralTap, "VFlatOvalLateralTap", "VFlatOvalSaddle")
