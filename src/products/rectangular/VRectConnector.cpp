#include "products/rectangular/VRectConnector.h"

MV_DEFINE_CLASS(VRectConnector, "VRectConnector", "VProduct")
