// A flat-oval tee with a radiussed circular branch whose run ends at joint 2 in a smaller
// flat-oval section; its reducing part takes the longer reducerAllowance.
#pragma once

#include "products/flatoval/VFlatOvalRadiussedCircTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerRadiussedCircTee : public VFlatOvalReducerForm<VFlatOvalRadiussedCircTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerRadiussedCircTee)

  VFlatOvalReducerRadiussedCircTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerRadiussedCircTee(double height1, double width1, double height2, double width2, double diameter,
                                   double length1, double length2, double length3, bool teeFlag, double bootAngle);

 protected:
  // The proportions' reducerAllowance.
  double ReducingAllowance() const override;
};
