#include "products/circular/VCircSlideConnector.h"

MV_DEFINE_CLASS(VCircSlideConnector, "VCircSlideConnector", "VProduct")
