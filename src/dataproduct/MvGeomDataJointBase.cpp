#include "dataproduct/MvGeomDataJointBase.h"

MV_DEFINE_CLASS(MvGeomDataJointBase, "MvGeomDataJointBase", "MvGeomDataObject")
