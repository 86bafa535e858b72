/*
 * Defines the circular joint's class entry, with MvJoint given as its parent.
 */
#include "joint/MvCircJoint.h"

MV_DEFINE_CLASS(MvCircJoint, "MvCircJoint", "MvJoint")
