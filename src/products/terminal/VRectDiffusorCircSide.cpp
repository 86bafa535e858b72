#include "products/terminal/VRectDiffusorCircSide.h"

MV_DEFINE_CLASS(VRectDiffusorCircSide, "VRectDiffusorCircSide", "VTerminal")
