#include "products/flatoval/VFlatOvalCircExpTee.h"

MV_DEFINE_CLASS(VFlatOvalCircExpTee, "VFlatOvalCircExpTee", "VFlatOvalCircTee")
