#include "products/flatoval/VFlatOvalSaddle.h"

MV_DEFINE_CLASS(VFlatOvalSaddle, "VFlatOvalSaddle", "VProduct")
