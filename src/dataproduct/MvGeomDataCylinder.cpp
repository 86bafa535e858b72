#include "dataproduct/MvGeomDataCylinder.h"

MV_DEFINE_CLASS(MvGeomDataCylinder, "MvGeomDataCylinder", "MvGeomDataObject")
