#include "dataproduct/MvGeomDataShapes.h"

MV_DEFINE_CLASS(MvGeomDataShapes, "MvGeomDataShapes", "MvObject")
