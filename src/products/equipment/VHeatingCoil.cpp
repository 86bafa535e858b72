/*
 * Holds only the class definition; the behaviour is in the header and VCoil.
 */
#include "products/equipment/VHeatingCoil.h"

MV_DEFINE_CLASS(VHeatingCoil, "VHeatingCoil", "VCoil")
