#include "products/flatoval/VFlatOvalReducer.h"

MV_DEFINE_CLASS(VFlatOvalReducer, "VFlatOvalReducer", "VProduct")
