// A flat-oval tee with an angled (lateral) branch: its lengths follow the angle, and its
// name begins with the angle. GeometryOK refuses a branch along the run.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalLateralTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalLateralTee)

  VFlatOvalLateralTee() = default;
  // Note the order; angles in radians. Places the joints; no defaults are applied.
  VFlatOvalLateralTee(double height1, double width1, double height3, double width3, double length1, double length2,
                      double length3, double angle, bool teeFlag, double bootAngle);

  // The lateral rules for width3 (VFlatOvalTeeBase::SetLateralLengths); the angle and
  // the lining allowance stay.
  void SetDefaultData() override;

 protected:
  bool IsLateral() const override { return true; }
};
