#include "products/circular/VCircClips.h"

MV_DEFINE_CLASS(VCircClips, "VCircClips", "VProduct")
