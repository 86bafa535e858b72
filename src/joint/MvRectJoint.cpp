/*
 * Defines the class record of MvRectJoint, with MvJoint as its registered parent because the shape
 * template between them is not registered.
 */
#include "joint/MvRectJoint.h"

MV_DEFINE_CLASS(MvRectJoint, "MvRectJoint", "MvJoint")
