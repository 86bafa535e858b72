#include "products/terminal/VCircAngledRoofTop.h"

MV_DEFINE_CLASS(VCircAngledRoofTop, "VCircAngledRoofTop", "VTerminal")
