#include "products/circular/VCircMeasureUnitDamper.h"

MV_DEFINE_CLASS(VCircMeasureUnitDamper, "VCircMeasureUnitDamper", "VCircBalancingDamper")
