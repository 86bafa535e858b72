#include "products/circular/VCircXTee.h"

MV_DEFINE_CLASS(VCircXTee, "VCircXTee", "VProduct")
