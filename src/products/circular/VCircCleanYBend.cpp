#include "products/circular/VCircCleanYBend.h"

MV_DEFINE_CLASS(VCircCleanYBend, "VCircCleanYBend", "VCircCleanBend")
