#include "products/flatoval/VFlatOvalFlatTee.h"

MV_DEFINE_CLASS(VFlatOvalFlatTee, "VFlatOvalFlatTee", "VFlatOvalTee")
