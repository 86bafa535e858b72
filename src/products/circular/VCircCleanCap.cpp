#include "products/circular/VCircCleanCap.h"

MV_DEFINE_CLASS(VCircCleanCap, "VCircCleanCap", "VProduct")

// Records before version 6 file no joint type; they hold a female cap.
VCircCleanCap::VCircCleanCap() : MvCircCap(6, 1) {}

VCircCleanCap::VCircCleanCap(double diameter, double length, JointType type)
    : MvCircCap(6, 1, diameter, length, type) {}
