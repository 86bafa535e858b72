/*
 * Defines the flat-oval joint's class entry, with MvJoint given as its parent.
 */
#include "joint/MvFlatOvalJoint.h"

MV_DEFINE_CLASS(MvFlatOvalJoint, "MvFlatOvalJoint", "MvJoint")
