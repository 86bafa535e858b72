/*
 * Expands the shared node-class definitions for the list of radiator models.
 */
#include "products/equipment/radiator_data/CRadiatorsType.h"

RADIATOR_DATA_NODE_CLASS_DEFINITIONS(CRadiatorsType)
