/*
 * Defines the class entry of a coupling's data, based on MvXMLstorable.
 */
#include "products/equipment/MvRadiatorCouplingData.h"

MV_DEFINE_CLASS(MvRadiatorCouplingData, "MvRadiatorCouplingData", "MvXMLstorable")
