#include "products/circular/VCircRoofTransition.h"

MV_DEFINE_CLASS(VCircRoofTransition, "VCircRoofTransition", "VProduct")
