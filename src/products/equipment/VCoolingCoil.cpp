/*
 * Holds only the class definition, which names VCoil as parent.
 */
#include "products/equipment/VCoolingCoil.h"

MV_DEFINE_CLASS(VCoolingCoil, "VCoolingCoil", "VCoil")
