#include "products/flatoval/VFlatOvalBullheadCircTee.h"

MV_DEFINE_CLASS(VFlatOvalBullheadCircTee, "VFlatOvalBullheadCircTee", "VFlatOvalBullheadTee")
