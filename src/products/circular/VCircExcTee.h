// A circular tee whose branch is lifted by diameter1/2 - diameter3/2, so that its top is
// flush with the top of the main run. It flips end for end about its origin.
#pragma once

#include "products/circular/VCircTee.h"

class VCircExcTee : public VCircTee {
  MV_DECLARE_CLASS(VCircExcTee)

  VCircExcTee() = default;

  bool Flip(MvProductTable* table) override;
  void UpdateJointStructure() override;
};
