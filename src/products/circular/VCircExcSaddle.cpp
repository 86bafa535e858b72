#include "products/circular/VCircExcSaddle.h"

MV_DEFINE_CLASS(VCircExcSaddle, "VCircExcSaddle", "VCircSaddle")
