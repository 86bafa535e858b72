// An eccentric flat-oval reducer.
#pragma once

#include "products/flatoval/VFlatOvalReducer.h"

class VFlatOvalEccReducer : public VFlatOvalReducer {
  MV_DECLARE_CLASS(VFlatOvalEccReducer)

  VFlatOvalEccReducer() = default;
};
