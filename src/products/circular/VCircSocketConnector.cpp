#include "products/circular/VCircSocketConnector.h"

MV_DEFINE_CLASS(VCircSocketConnector, "VCircSocketConnector", "VProduct")
