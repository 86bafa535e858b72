#include "products/flatoval/VFlatOvalExpTap.h"

MV_DEFINE_CLASS(VFlatOvalExpTap, "VFlatOvalExpTap", "VFlatOvalSaddle")
