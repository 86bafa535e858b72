#include "dataproduct/MvGeomDataSketch.h"

MV_DEFINE_CLASS(MvGeomDataSketch, "MvGeomDataSketch", "MvGeomDataObject")
