/*
 * Defines the class entry of a coupling point, based on MvXMLstorable.
 */
#include "products/equipment/MvRadiatorCouplingPoint.h"

MV_DEFINE_CLASS(MvRadiatorCouplingPoint, "MvRadiatorCouplingPoint", "MvXMLstorable")
