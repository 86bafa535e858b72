#include "products/circular/VCircSpigotConnector.h"

MV_DEFINE_CLASS(VCircSpigotConnector, "VCircSpigotConnector", "VProduct")
