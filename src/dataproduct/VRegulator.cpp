/*
 * Ties the class to VGenericUnconnectableProduct, whose reading and empty geometry it inherits.
 */
#include "dataproduct/VRegulator.h"

MV_DEFINE_CLASS(VRegulator, "VRegulator", "VGenericUnconnectableProduct")
