// A flat-oval cross with radiussed circular branches whose run ends at joint 2 in a
// smaller flat-oval section; its reducing part takes the longer longReducerAllowance.
#pragma once

#include "products/flatoval/VFlatOvalRadiussedCircX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerRadiussedCircX : public VFlatOvalReducerForm<VFlatOvalRadiussedCircX> {
  MV_DECLARE_CLASS(VFlatOvalReducerRadiussedCircX)

  VFlatOvalReducerRadiussedCircX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerRadiussedCircX(double width1, double height1, double diameter3, double diameter4, double length1,
                                 double length2, double length3, double length4);

 protected:
  // The proportions' longReducerAllowance.
  double ReducingAllowance() const override;
};
