#include "dataproduct/MvGeomDataRevolve.h"

MV_DEFINE_CLASS(MvGeomDataRevolve, "MvGeomDataRevolve", "MvGeomDataSketch")
