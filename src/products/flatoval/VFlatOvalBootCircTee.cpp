#include "products/flatoval/VFlatOvalBootCircTee.h"

MV_DEFINE_CLASS(VFlatOvalBootCircTee, "VFlatOvalBootCircTee", "VFlatOvalCircTee")
