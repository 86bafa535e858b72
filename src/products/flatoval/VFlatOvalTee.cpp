#include "products/flatoval/VFlatOvalTee.h"

MV_DEFINE_CLASS(VFlatOvalTee, "VFlatOvalTee", "VProduct")
