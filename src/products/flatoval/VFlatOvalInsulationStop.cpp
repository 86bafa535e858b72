#include "products/flatoval/VFlatOvalInsulationStop.h"

MV_DEFINE_CLASS(VFlatOvalInsulationStop, "VFlatOvalInsulationStop", "VProduct")
