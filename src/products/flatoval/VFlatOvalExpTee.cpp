#include "products/flatoval/VFlatOvalExpTee.h"

MV_DEFINE_CLASS(VFlatOvalExpTee, "VFlatOvalExpTee", "VFlatOvalTee")
