/*
 * Expands the shared node-class definitions for the coupling points element.
 */
#include "products/equipment/radiator_data/CCouplingPointsType.h"

RADIATOR_DATA_NODE_CLASS_DEFINITIONS(CCouplingPointsType)
