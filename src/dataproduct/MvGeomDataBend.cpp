#include "dataproduct/MvGeomDataBend.h"

MV_DEFINE_CLASS(MvGeomDataBend, "MvGeomDataBend", "MvGeomDataObject")
