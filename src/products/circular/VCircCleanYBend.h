// A circular bend with its cleaning branch (joint 2) in the plane of the bend, pointing
// outward along the bisector from the middle of the arc, length3 beyond the centre line.
#pragma once

#include "products/circular/VCircCleanBend.h"

class VCircCleanYBend : public VCircCleanBend {
  MV_DECLARE_CLASS(VCircCleanYBend)

  VCircCleanYBend() = default;
  VCircCleanYBend(double diameter1, double diameter3, double length, double length3, double angle);

  void UpdateJointStructure() override;
};
