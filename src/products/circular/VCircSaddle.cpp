#include "products/circular/VCircSaddle.h"

MV_DEFINE_CLASS(VCircSaddle, "VCircSaddle", "VProduct")
