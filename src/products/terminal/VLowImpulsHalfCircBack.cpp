#include "products/terminal/VLowImpulsHalfCircBack.h"

MV_DEFINE_CLASS(VLowImpulsHalfCircBack, "VLowImpulsHalfCircBack", "VTerminal")
