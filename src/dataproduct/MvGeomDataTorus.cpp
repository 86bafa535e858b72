#include "dataproduct/MvGeomDataTorus.h"

MV_DEFINE_CLASS(MvGeomDataTorus, "MvGeomDataTorus", "MvGeomDataObject")
