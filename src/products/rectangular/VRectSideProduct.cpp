#include "products/rectangular/VRectSideProduct.h"

MV_DEFINE_CLASS(VRectSideProduct, "VRectSideProduct", "VProduct")
