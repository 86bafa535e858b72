#include "products/circular/VCircCleanBend.h"

MV_DEFINE_CLASS(VCircCleanBend, "VCircCleanBend", "VProduct")
