#include "products/terminal/VVerticalSuctionHead.h"

MV_DEFINE_CLASS(VVerticalSuctionHead, "VVerticalSuctionHead", "VProduct")
