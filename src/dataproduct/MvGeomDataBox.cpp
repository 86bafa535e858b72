#include "dataproduct/MvGeomDataBox.h"

MV_DEFINE_CLASS(MvGeomDataBox, "MvGeomDataBox", "MvGeomDataObject")
