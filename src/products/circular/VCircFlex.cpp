#include "products/circular/VCircFlex.h"

MV_DEFINE_CLASS(VCircFlex, "VCircFlex", "VProduct")
