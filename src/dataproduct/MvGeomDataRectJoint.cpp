#include "dataproduct/MvGeomDataRectJoint.h"

MV_DEFINE_CLASS(MvGeomDataRectJoint, "MvGeomDataRectJoint", "MvGeomDataJointBase")
