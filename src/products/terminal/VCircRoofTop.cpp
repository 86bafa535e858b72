#include "products/terminal/VCircRoofTop.h"

MV_DEFINE_CLASS(VCircRoofTop, "VCircRoofTop", "VTerminal")
