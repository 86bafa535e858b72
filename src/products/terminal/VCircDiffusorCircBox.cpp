#include "products/terminal/VCircDiffusorCircBox.h"

MV_DEFINE_CLASS(VCircDiffusorCircBox, "VCircDiffusorCircBox", "VTerminalCombination")
