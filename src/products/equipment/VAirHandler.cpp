#include "products/equipment/VAirHandler.h"

MV_DEFINE_CLASS(VAirHandler, "VAirHandler", "VEquipment")
