#include "products/circular/VCircInspectionHatch.h"

MV_DEFINE_CLASS(VCircInspectionHatch, "VCircInspectionHatch", "VProduct")
