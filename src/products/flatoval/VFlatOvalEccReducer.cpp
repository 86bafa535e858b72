#include "products/flatoval/VFlatOvalEccReducer.h"

MV_DEFINE_CLASS(VFlatOvalEccReducer, "VFlatOvalEccReducer", "VFlatOvalReducer")
