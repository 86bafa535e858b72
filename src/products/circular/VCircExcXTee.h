// A circular cross whose branches are lifted by diameter1/2 - diameter3/2, so that their
// tops are flush with the top of the main run; its outlet takes diameter1.
#pragma once

#include "products/circular/VCircXTee.h"

class VCircExcXTee : public VCircXTee {
  MV_DECLARE_CLASS(VCircExcXTee)

  VCircExcXTee() = default;

  void UpdateJointStructure() override;
};
