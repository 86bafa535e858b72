#include "dataproduct/MvGeomDataExtrude.h"

MV_DEFINE_CLASS(MvGeomDataExtrude, "MvGeomDataExtrude", "MvGeomDataSketch")
