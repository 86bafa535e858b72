#include "products/equipment/VEquipment.h"

MV_DEFINE_CLASS(VEquipment, "VEquipment", "VProduct")
