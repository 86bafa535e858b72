#include "products/circular/VCircInsulationStop.h"

MV_DEFINE_CLASS(VCircInsulationStop, "VCircInsulationStop", "VProduct")
