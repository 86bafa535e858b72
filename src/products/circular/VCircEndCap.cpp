#include "products/circular/VCircEndCap.h"

MV_DEFINE_CLASS(VCircEndCap, "VCircEndCap", "VProduct")
