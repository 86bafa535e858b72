#include "products/circular/VCircExcTee.h"

MV_DEFINE_CLASS(VCircExcTee, "VCircExcTee", "VCircTee")
