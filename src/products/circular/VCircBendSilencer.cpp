#include "products/circular/VCircBendSilencer.h"

MV_DEFINE_CLASS(VCircBendSilencer, "VCircBendSilencer", "VProduct")
