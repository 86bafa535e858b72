#include "products/flatoval/VFlatOvalBootTee.h"

MV_DEFINE_CLASS(VFlatOvalBootTee, "VFlatOvalBootTee", "VFlatOvalTee")
