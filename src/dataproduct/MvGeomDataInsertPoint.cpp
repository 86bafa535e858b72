#include "dataproduct/MvGeomDataInsertPoint.h"

MV_DEFINE_CLASS(MvGeomDataInsertPoint, "MvGeomDataInsertPoint", "MvGeomDataObject")
