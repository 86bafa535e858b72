#include "products/terminal/VRectDiffusorRectSide.h"

MV_DEFINE_CLASS(VRectDiffusorRectSide, "VRectDiffusorRectSide", "VTerminal")
