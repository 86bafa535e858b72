#include "products/equipment/VStartSymbol.h"

MV_DEFINE_CLASS(VStartSymbol, "VStartSymbol", "VEquipment")
