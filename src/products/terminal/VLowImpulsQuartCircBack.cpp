#include "products/terminal/VLowImpulsQuartCircBack.h"

MV_DEFINE_CLASS(VLowImpulsQuartCircBack, "VLowImpulsQuartCircBack", "VTerminal")
