#include "products/terminal/VLowImpulsCirc.h"

MV_DEFINE_CLASS(VLowImpulsCirc, "VLowImpulsCirc", "VTerminal")
