#include "products/circular/VCircEndCap.h"

MV_DEFINE_CLASS(VCircEndCap, "VCircEndCap", "VProduct")

// Every record files the joint type.
VCircEndCap::VCircEndCap() : MvCircCap(0, 0) {}

VCircEndCap::VCircEndCap(double diameter, double length, JointType type)
    : MvCircCap(0, 0, diameter, length, type) {}
