/*
 * Defines the class entry of a radiator's measures, based on MvXMLstorable.
 */
#include "products/equipment/MvRadiatorData.h"

MV_DEFINE_CLASS(MvRadiatorData, "MvRadiatorData", "MvXMLstorable")
