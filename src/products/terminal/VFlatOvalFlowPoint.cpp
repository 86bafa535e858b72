/*
 * Defines the class; its behaviour is inherited from the template base.
 */
#include "products/terminal/VFlatOvalFlowPoint.h"

MV_DEFINE_CLASS(VFlatOvalFlowPoint, "VFlatOvalFlowPoint", "VFlowPoint")
