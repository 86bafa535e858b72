#include "products/flatoval/VFlatOvalRectTrans.h"

MV_DEFINE_CLASS(VFlatOvalRectTrans, "VFlatOvalRectTrans", "VProduct")
