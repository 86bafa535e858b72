#include "dataproduct/MvGeomDataPlaneCut.h"

MV_DEFINE_CLASS(MvGeomDataPlaneCut, "MvGeomDataPlaneCut", "MvGeomDataObject")
