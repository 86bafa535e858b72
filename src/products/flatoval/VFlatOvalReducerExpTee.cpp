#include "products/flatoval/VFlatOvalReducerExpTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerExpTee, "VFlatOvalReducerExpTee", "VFlatOvalExpTee")
