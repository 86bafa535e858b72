#include "products/terminal/VGrillCircSaddle.h"

MV_DEFINE_CLASS(VGrillCircSaddle, "VGrillCircSaddle", "VTerminal")
