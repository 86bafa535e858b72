#include "dataproduct/VGenericUnconnectableProduct.h"

MV_DEFINE_CLASS(VGenericUnconnectableProduct, "VGenericUnconnectableProduct", "VProduct")
