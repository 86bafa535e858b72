#include "products/terminal/VGenericTerminal.h"

MV_DEFINE_CLASS(VGenericTerminal, "VGenericTerminal", "VFlowControler")
