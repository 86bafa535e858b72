#include "products/rectangular/VRectTee.h"

MV_DEFINE_CLASS(VRectTee, "VRectTee", "VRectSideProduct")
