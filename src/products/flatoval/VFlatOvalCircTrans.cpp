#include "products/flatoval/VFlatOvalCircTrans.h"

MV_DEFINE_CLASS(VFlatOvalCircTrans, "VFlatOvalCircTrans", "VProduct")
