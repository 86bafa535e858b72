#include "products/terminal/VFlowPoint.h"

MV_DEFINE_CLASS(VFlowPoint, "VFlowPoint", "VTerminal")
