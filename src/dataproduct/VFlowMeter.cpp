/*
 * Registers VFlowMeter in the class system as a child of VGenericUnconnectableProduct.
 */
#include "dataproduct/VFlowMeter.h"

MV_DEFINE_CLASS(VFlowMeter, "VFlowMeter", "VGenericUnconnectableProduct")
