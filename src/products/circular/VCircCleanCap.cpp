#include "products/circular/VCircCleanCap.h"

MV_DEFINE_CLASS(VCircCleanCap, "VCircCleanCap", "VProduct")
