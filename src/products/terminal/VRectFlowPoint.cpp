/*
 * Defines the class only; its behaviour comes from the MvBoxFlowPoint template.
 */
#include "products/terminal/VRectFlowPoint.h"

MV_DEFINE_CLASS(VRectFlowPoint, "VRectFlowPoint", "VFlowPoint")
