/*
 * Expands the shared node-class definitions for one radiator model's element.
 */
#include "products/equipment/radiator_data/CMvRadiatorDataType.h"

RADIATOR_DATA_NODE_CLASS_DEFINITIONS(CMvRadiatorDataType)
