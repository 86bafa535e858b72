#include "products/terminal/VLowImpulsCornerCirc.h"

MV_DEFINE_CLASS(VLowImpulsCornerCirc, "VLowImpulsCornerCirc", "VTerminal")
