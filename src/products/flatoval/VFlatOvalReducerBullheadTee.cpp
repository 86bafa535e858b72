#include "products/flatoval/VFlatOvalReducerBullheadTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerBullheadTee, "VFlatOvalReducerBullheadTee", "VFlatOvalBullheadTee")
