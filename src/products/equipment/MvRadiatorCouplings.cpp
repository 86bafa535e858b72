/*
 * Defines the class entry of the couplings' data, based on MvXMLstorable.
 */
#include "products/equipment/MvRadiatorCouplings.h"

MV_DEFINE_CLASS(MvRadiatorCouplings, "MvRadiatorCouplings", "MvXMLstorable")
