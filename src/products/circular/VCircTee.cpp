#include "products/circular/VCircTee.h"

MV_DEFINE_CLASS(VCircTee, "VCircTee", "VProduct")
