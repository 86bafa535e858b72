#include "products/flatoval/VFlatOvalCircTee.h"

MV_DEFINE_CLASS(VFlatOvalCircTee, "VFlatOvalCircTee", "VProduct")
