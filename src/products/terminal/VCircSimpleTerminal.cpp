#include "products/terminal/VCircSimpleTerminal.h"

MV_DEFINE_CLASS(VCircSimpleTerminal, "VCircSimpleTerminal", "VProduct")
