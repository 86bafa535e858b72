#include "products/terminal/VCircFlowPoint.h"

MV_DEFINE_CLASS(VCircFlowPoint, "VCircFlowPoint", "VFlowPoint")
