#include "dataproduct/MvGeomDataSphere.h"

MV_DEFINE_CLASS(MvGeomDataSphere, "MvGeomDataSphere", "MvGeomDataObject")
