#include "products/terminal/VLowImpulsRect.h"

MV_DEFINE_CLASS(VLowImpulsRect, "VLowImpulsRect", "VTerminal")
