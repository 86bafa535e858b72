// A flat-oval tee with an angled (lateral) circular branch: its lengths follow the
// angle, and its name begins with the angle. GeometryOK refuses a branch along the run.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalLateralCircTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalLateralCircTee)

  VFlatOvalLateralCircTee() = default;
  // Note the order; angles in radians. Places the joints; no defaults are applied.
  VFlatOvalLateralCircTee(double height1, double width1, double diameter, double length1, double length2,
                          double length3, double angle, bool teeFlag, double bootAngle);

  // The lateral rules for the diameter (VFlatOvalTeeBase::SetLateralLengths); the angle
  // and the lining allowance stay.
  void SetDefaultData() override;

 protected:
  bool IsLateral() const override { return true; }
};
