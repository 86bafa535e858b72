#include "products/terminal/VCircDiffusorCirc.h"

MV_DEFINE_CLASS(VCircDiffusorCirc, "VCircDiffusorCirc", "VTerminal")
