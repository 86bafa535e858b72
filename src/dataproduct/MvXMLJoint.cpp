#include "dataproduct/MvXMLJoint.h"

MV_DEFINE_CLASS(MvXMLJoint, "MvXMLJoint", "MvXMLstorable")
