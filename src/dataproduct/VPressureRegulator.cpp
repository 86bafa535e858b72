/*
 * Defines the class with VGenericUnconnectableProduct as its base, which supplies all behaviour.
 */
#include "dataproduct/VPressureRegulator.h"

MV_DEFINE_CLASS(VPressureRegulator, "VPressureRegulator", "VGenericUnconnectableProduct")
