#include "products/flatoval/VFlatOvalReducerRadiussedCircTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerRadiussedCircTee, "VFlatOvalReducerRadiussedCircTee", "VFlatOvalRadiussedCircTee")
