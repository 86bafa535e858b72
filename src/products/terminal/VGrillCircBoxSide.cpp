#include "products/terminal/VGrillCircBoxSide.h"

MV_DEFINE_CLASS(VGrillCircBoxSide, "VGrillCircBoxSide", "VTerminalCombination")
