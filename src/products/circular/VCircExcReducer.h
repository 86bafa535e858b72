// An eccentric circular reducer.
#pragma once

#include "products/circular/VCircReducer.h"

class VCircExcReducer : public VCircReducer {
  MV_DECLARE_CLASS(VCircExcReducer)

  VCircExcReducer() = default;
};
