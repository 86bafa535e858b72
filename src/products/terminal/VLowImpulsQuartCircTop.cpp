#include "products/terminal/VLowImpulsQuartCircTop.h"

MV_DEFINE_CLASS(VLowImpulsQuartCircTop, "VLowImpulsQuartCircTop", "VTerminal")
