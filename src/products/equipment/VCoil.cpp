#include "products/equipment/VCoil.h"

MV_DEFINE_CLASS(VCoil, "VCoil", "VProduct")
