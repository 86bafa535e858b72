#include "dataproduct/MvGeomDataWedge.h"

MV_DEFINE_CLASS(MvGeomDataWedge, "MvGeomDataWedge", "MvGeomDataObject")
