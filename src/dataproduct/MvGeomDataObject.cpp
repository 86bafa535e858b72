#include "dataproduct/MvGeomDataObject.h"

MV_DEFINE_CLASS(MvGeomDataObject, "MvGeomDataObject", "MvObject")
