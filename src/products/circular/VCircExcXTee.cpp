#include "products/circular/VCircExcXTee.h"

MV_DEFINE_CLASS(VCircExcXTee, "VCircExcXTee", "VCircXTee")
