#include "products/flatoval/VFlatOvalRadiussedCircTee.h"

MV_DEFINE_CLASS(VFlatOvalRadiussedCircTee, "VFlatOvalRadiussedCircTee", "VFlatOvalCircTee")
