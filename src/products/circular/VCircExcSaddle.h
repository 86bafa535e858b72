// A circular saddle whose branch stands square on the duct at x = 0, whatever its
// length4, lifted by diameter/2 - diameter3/2 so that its top is flush with the top of
// the duct; length3 is the height of the branch joint above the duct axis.
#pragma once

#include "products/circular/VCircSaddle.h"

class VCircExcSaddle : public VCircSaddle {
  MV_DECLARE_CLASS(VCircExcSaddle)

  VCircExcSaddle() = default;

  void UpdateJointStructure() override;
};
