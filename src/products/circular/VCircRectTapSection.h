// A duct section carrying a rectangular tap on a circular duct.
#pragma once

#include "product/VProduct.h"

class VCircRectTapSection : public VProduct {
  MV_DECLARE_CLASS(VCircRectTapSection)

  VCircRectTapSection() = default;
};
