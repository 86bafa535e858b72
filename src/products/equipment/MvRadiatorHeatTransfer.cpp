/*
 * Defines the class entry of the heat transfer data, based on MvXMLstorable.
 */
#include "products/equipment/MvRadiatorHeatTransfer.h"

MV_DEFINE_CLASS(MvRadiatorHeatTransfer, "MvRadiatorHeatTransfer", "MvXMLstorable")
