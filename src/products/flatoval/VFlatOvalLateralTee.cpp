#include "products/flatoval/VFlatOvalLateralTee.h"

MV_DEFINE_CLASS(VFlatOvalLateralTee, "VFlatOvalLateralTee", "VFlatOvalTee")
