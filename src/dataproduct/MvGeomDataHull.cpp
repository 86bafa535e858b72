#include "dataproduct/MvGeomDataHull.h"

MV_DEFINE_CLASS(MvGeomDataHull, "MvGeomDataHull", "MvGeomDataObject")
