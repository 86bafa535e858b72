#include "products/flatoval/VFlatOvalStraight.h"

MV_DEFINE_CLASS(VFlatOvalStraight, "VFlatOvalStraight", "VRectSideProduct")
