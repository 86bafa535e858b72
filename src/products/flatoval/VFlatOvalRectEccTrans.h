// An eccentric flat-oval-to-rectangular transition.
#pragma once

#include "products/flatoval/VFlatOvalRectTrans.h"

class VFlatOvalRectEccTrans : public VFlatOvalRectTrans {
  MV_DECLARE_CLASS(VFlatOvalRectEccTrans)

  VFlatOvalRectEccTrans() = default;
};
