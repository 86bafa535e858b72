#include "products/terminal/VLowImpulsBoxCirc.h"

MV_DEFINE_CLASS(VLowImpulsBoxCirc, "VLowImpulsBoxCirc", "VTerminal")
