#include "products/circular/VCircRectTap.h"

MV_DEFINE_CLASS(VCircRectTap, "VCircRectTap", "VProduct")
