#include "products/circular/VCircFlexReducer.h"

MV_DEFINE_CLASS(VCircFlexReducer, "VCircFlexReducer", "VCircFlex2")
