#include "dataproduct/MvGeomDataCone.h"

MV_DEFINE_CLASS(MvGeomDataCone, "MvGeomDataCone", "MvGeomDataObject")
