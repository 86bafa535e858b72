#include "products/terminal/VGrillRect.h"

MV_DEFINE_CLASS(VGrillRect, "VGrillRect", "VTerminal")
