#include "products/flatoval/VFlatOvalFlatCircTee.h"

MV_DEFINE_CLASS(VFlatOvalFlatCircTee, "VFlatOvalFlatCircTee", "VFlatOvalCircTee")
