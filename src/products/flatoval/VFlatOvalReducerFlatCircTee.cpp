#include "products/flatoval/VFlatOvalReducerFlatCircTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerFlatCircTee, "VFlatOvalReducerFlatCircTee", "VFlatOvalFlatCircTee")
