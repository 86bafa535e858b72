/*
 * Defines the node class through the shared macro; its accessors come from the member table.
 */
#include "products/equipment/radiator_data/CCouplingPointType.h"

RADIATOR_DATA_NODE_CLASS_DEFINITIONS(CCouplingPointType)
