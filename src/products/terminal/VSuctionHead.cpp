#include "products/terminal/VSuctionHead.h"

MV_DEFINE_CLASS(VSuctionHead, "VSuctionHead", "VProduct")
