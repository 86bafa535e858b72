#include "products/terminal/VGrillCircBoxTop.h"

MV_DEFINE_CLASS(VGrillCircBoxTop, "VGrillCircBoxTop", "VTerminalCombination")
