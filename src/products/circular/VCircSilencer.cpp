#include "products/circular/VCircSilencer.h"

MV_DEFINE_CLASS(VCircSilencer, "VCircSilencer", "VProduct")
