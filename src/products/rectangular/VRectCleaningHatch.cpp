#include "products/rectangular/VRectCleaningHatch.h"

MV_DEFINE_CLASS(VRectCleaningHatch, "VRectCleaningHatch", "VProduct")
