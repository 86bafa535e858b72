#include "products/terminal/VGrillCircBoxBack.h"

MV_DEFINE_CLASS(VGrillCircBoxBack, "VGrillCircBoxBack", "VTerminalCombination")
