#include "products/circular/VCircMeasureUnit.h"

MV_DEFINE_CLASS(VCircMeasureUnit, "VCircMeasureUnit", "VCircStraight")
