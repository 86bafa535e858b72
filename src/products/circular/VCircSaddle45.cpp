#include "products/circular/VCircSaddle45.h"

MV_DEFINE_CLASS(VCircSaddle45, "VCircSaddle45", "VProduct")
