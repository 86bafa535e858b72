// A circular cleaning cap: a cap that opens for cleaning. Records before version 6 file
// no joint type; they hold a female cap.
#pragma once

#include "products/circular/MvCircCap.h"

class VCircCleanCap : public MvCircCap {
  MV_DECLARE_CLASS(VCircCleanCap)

  VCircCleanCap();
  // Sets the measures and the joint type, makes and places the joint; no defaults.
  VCircCleanCap(double diameter, double length, JointType type);
};
