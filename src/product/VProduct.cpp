#include "product/VProduct.h"

MV_DEFINE_CLASS(VProduct, "VProduct", "MvProduct")
