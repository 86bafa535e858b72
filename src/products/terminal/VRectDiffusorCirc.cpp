#include "products/terminal/VRectDiffusorCirc.h"

MV_DEFINE_CLASS(VRectDiffusorCirc, "VRectDiffusorCirc", "VTerminal")
