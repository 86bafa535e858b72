#include "products/circular/VCircRectTapSection.h"

MV_DEFINE_CLASS(VCircRectTapSection, "VCircRectTapSection", "VProduct")
