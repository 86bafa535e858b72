#include "dataproduct/MvGeomDataBool.h"

MV_DEFINE_CLASS(MvGeomDataBool, "MvGeomDataBool", "MvGeomDataObject")
