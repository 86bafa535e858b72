#include "products/flatoval/VFlatOvalConnector.h"

MV_DEFINE_CLASS(VFlatOvalConnector, "VFlatOvalConnector", "VProduct")
