#include "products/flatoval/VFlatOvalRectEccTrans.h"

MV_DEFINE_CLASS(VFlatOvalRectEccTrans, "VFlatOvalRectEccTrans", "VFlatOvalRectTrans")
