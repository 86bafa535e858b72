// An eccentric flat-oval-to-circular transition.
#pragma once

#include "products/flatoval/VFlatOvalCircTrans.h"

class VFlatOvalCircEccTrans : public VFlatOvalCircTrans {
  MV_DECLARE_CLASS(VFlatOvalCircEccTrans)

  VFlatOvalCircEccTrans() = default;
};
