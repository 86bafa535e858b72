#include "products/flatoval/VFlatOvalReducerCircExpX.h"

MV_DEFINE_CLASS(VFlatOvalReducerCircExpX, "VFlatOvalReducerCircExpX", "VFlatOvalCircExpX")
