#include "products/flatoval/VFlatOvalLateralCircTee.h"

MV_DEFINE_CLASS(VFlatOvalLateralCircTee, "VFlatOvalLateralCircTee", "VFlatOvalCircTee")
