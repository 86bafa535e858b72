#include "products/flatoval/VFlatOvalCircEccTrans.h"

MV_DEFINE_CLASS(VFlatOvalCircEccTrans, "VFlatOvalCircEccTrans", "VFlatOvalCircTrans")
