#include "products/circular/VCircTee45.h"

MV_DEFINE_CLASS(VCircTee45, "VCircTee45", "VProduct")
