#include "dataproduct/VGenericProduct.h"

MV_DEFINE_CLASS(VGenericProduct, "VGenericProduct", "VProduct")
