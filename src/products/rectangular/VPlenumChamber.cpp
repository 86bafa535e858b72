#include "products/rectangular/VPlenumChamber.h"

MV_DEFINE_CLASS(VPlenumChamber, "VPlenumChamber", "VRectSideProduct")
