#include "products/terminal/VRectDiffusorCircBox.h"

MV_DEFINE_CLASS(VRectDiffusorCircBox, "VRectDiffusorCircBox", "VTerminalCombination")
