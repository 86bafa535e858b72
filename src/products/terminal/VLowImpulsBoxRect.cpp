#include "products/terminal/VLowImpulsBoxRect.h"

MV_DEFINE_CLASS(VLowImpulsBoxRect, "VLowImpulsBoxRect", "VTerminal")
