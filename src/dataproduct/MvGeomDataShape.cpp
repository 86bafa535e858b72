#include "dataproduct/MvGeomDataShape.h"

MV_DEFINE_CLASS(MvGeomDataShape, "MvGeomDataShape", "MvObject")
