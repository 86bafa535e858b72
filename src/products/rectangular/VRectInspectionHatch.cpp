#include "products/rectangular/VRectInspectionHatch.h"

MV_DEFINE_CLASS(VRectInspectionHatch, "VRectInspectionHatch", "VProduct")
