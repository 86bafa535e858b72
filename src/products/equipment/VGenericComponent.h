// A generic component that controls the flow.
#pragma once

#include "product/VFlowControler.h"

class VGenericComponent : public VFlowControler {
  MV_DECLARE_CLASS(VGenericComponent)

  VGenericComponent() = default;
};
