#include "products/flatoval/VFlatOvalFittingConnector.h"

MV_DEFINE_CLASS(VFlatOvalFittingConnector, "VFlatOvalFittingConnector", "VProduct")
