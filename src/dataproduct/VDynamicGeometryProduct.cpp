#include "dataproduct/VDynamicGeometryProduct.h"

MV_DEFINE_CLASS(VDynamicGeometryProduct, "VDynamicGeometryProduct", "VEquipment")
