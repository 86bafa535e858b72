#include "products/circular/VCircBend.h"

MV_DEFINE_CLASS(VCircBend, "VCircBend", "VProduct")
