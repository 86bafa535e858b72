#include "products/terminal/VEccSuctionHead.h"

MV_DEFINE_CLASS(VEccSuctionHead, "VEccSuctionHead", "VTerminal")
