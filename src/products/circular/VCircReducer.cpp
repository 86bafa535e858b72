#include "products/circular/VCircReducer.h"

MV_DEFINE_CLASS(VCircReducer, "VCircReducer", "VProduct")
