#include "products/circular/VMultiSegmentProduct.h"

MV_DEFINE_CLASS(VMultiSegmentProduct, "VMultiSegmentProduct", "VProduct")
