// A flat-oval cross with circular boot branches: both branches' feet lie bootOffset along
// the run from the crossing point (+bootTeeRunCollar, or minus that once flipped), with
// the boot proportions. Publishes and files "bootOffset" after the plain cross's measures.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalBootCircX : public VFlatOvalBootForm<VFlatOvalCircX> {
  MV_DECLARE_CLASS(VFlatOvalBootCircX)

  VFlatOvalBootCircX() = default;
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalBootCircX(double width1, double height1, double diameter3, double diameter4, double length1, double length2,
                     double length3, double length4, double bootOffset);

  // The plain cross's rules, then length1 = diameter3 + two boot collars, length2 =
  // width1 / 2 + the circular boot branch length, length3 = length4 = length1.
  void SetDefaultData() override;
};
