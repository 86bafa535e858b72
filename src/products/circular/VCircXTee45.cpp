#include "products/circular/VCircXTee45.h"

MV_DEFINE_CLASS(VCircXTee45, "VCircXTee45", "VProduct")
