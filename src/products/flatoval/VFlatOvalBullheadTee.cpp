#include "products/flatoval/VFlatOvalBullheadTee.h"

MV_DEFINE_CLASS(VFlatOvalBullheadTee, "VFlatOvalBullheadTee", "VProduct")
