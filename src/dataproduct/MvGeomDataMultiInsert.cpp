#include "dataproduct/MvGeomDataMultiInsert.h"

MV_DEFINE_CLASS(MvGeomDataMultiInsert, "MvGeomDataMultiInsert", "MvGeomDataObject")
