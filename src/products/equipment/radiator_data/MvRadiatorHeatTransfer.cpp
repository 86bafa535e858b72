/*
 * Defines the class under the name its list items bear.
 */
#include "products/equipment/radiator_data/MvRadiatorHeatTransfer.h"

MV_DEFINE_CLASS(MvRadiatorHeatTransfer, "MvRadiatorHeatTransfer", "MvXMLstorable")
