// A circular cleaning cap.
#pragma once

#include "product/VProduct.h"

class VCircCleanCap : public VProduct {
  MV_DECLARE_CLASS(VCircCleanCap)

  VCircCleanCap() = default;
};
