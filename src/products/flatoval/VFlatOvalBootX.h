// A flat-oval cross with boot branches: both branches' feet lie bootOffset along the run
// from the crossing point (+bootTeeRunCollar, or minus that once flipped), with the boot
// proportions. Publishes and files "bootOffset" after the plain cross's measures.
#pragma once

#include "products/flatoval/VFlatOvalTeeForms.h"
#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalBootX : public VFlatOvalBootForm<VFlatOvalX> {
  MV_DECLARE_CLASS(VFlatOvalBootX)

  VFlatOvalBootX() = default;
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalBootX(double width1, double height1, double width3, double height3, double width4, double height4,
                 double length1, double length2, double length3, double length4, double bootOffset);

  // The plain cross's rules, then length1 = width3 + two boot collars, length2 = width1 /
  // 2 + the boot branch length, length3 = length4 = length1.
  void SetDefaultData() override;
};
