#include "products/terminal/VCircDiffusorCircCyl.h"

MV_DEFINE_CLASS(VCircDiffusorCircCyl, "VCircDiffusorCircCyl", "VTerminal")
