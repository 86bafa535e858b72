#include "products/terminal/VLowImpulsHalfCircTop.h"

MV_DEFINE_CLASS(VLowImpulsHalfCircTop, "VLowImpulsHalfCircTop", "VTerminal")
