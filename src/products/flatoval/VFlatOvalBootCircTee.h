// A flat-oval tee with a circular boot branch: the branch's foot lies bootOffset along
// the run from the run's middle (+bootTeeRunCollar, or minus that once flipped), with
// the boot proportions. Publishes and files "bootOffset" after the plain tee's measures.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalBootCircTee : public VFlatOvalBootForm<VFlatOvalCircTee> {
  MV_DECLARE_CLASS(VFlatOvalBootCircTee)

  VFlatOvalBootCircTee() = default;
  // Note the order; a square branch, the boot offset +bootTeeRunCollar. Places the
  // joints; no defaults are applied.
  VFlatOvalBootCircTee(double height1, double width1, double diameter, double length1, double length2, double length3,
                       bool teeFlag, double bootAngle);

  // The square-branch rule, then length1 = diameter + two boot collars, length2 = width1
  // / 2 + the circular boot branch length, length3 = length1. The lining allowance stays.
  void SetDefaultData() override;
};
