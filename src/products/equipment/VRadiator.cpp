#include "products/equipment/VRadiator.h"

MV_DEFINE_CLASS(VRadiator, "VRadiator", "VProduct")
