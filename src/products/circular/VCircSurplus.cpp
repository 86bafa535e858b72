#include "products/circular/VCircSurplus.h"

MV_DEFINE_CLASS(VCircSurplus, "VCircSurplus", "VProduct")
