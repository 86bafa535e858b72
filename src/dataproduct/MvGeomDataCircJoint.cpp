#include "dataproduct/MvGeomDataCircJoint.h"

MV_DEFINE_CLASS(MvGeomDataCircJoint, "MvGeomDataCircJoint", "MvGeomDataJointBase")
