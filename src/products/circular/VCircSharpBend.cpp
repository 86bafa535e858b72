#include "products/circular/VCircSharpBend.h"

MV_DEFINE_CLASS(VCircSharpBend, "VCircSharpBend", "VCircBend")
