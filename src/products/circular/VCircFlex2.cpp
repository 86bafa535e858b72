#include "products/circular/VCircFlex2.h"

MV_DEFINE_CLASS(VCircFlex2, "VCircFlex2", "VMultiSegmentProduct")
