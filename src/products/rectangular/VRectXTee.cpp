#include "products/rectangular/VRectXTee.h"

MV_DEFINE_CLASS(VRectXTee, "VRectXTee", "VRectSideProduct")
