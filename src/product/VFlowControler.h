// The base of the products that control the flow (dampers, terminals, VAV units).
#pragma once

#include "product/VProduct.h"

class VFlowControler : public VProduct {
  MV_DECLARE_CLASS(VFlowControler)

  VFlowControler() = default;
};
