// A circular connector with two socket (female) ends.
#pragma once

#include "product/VProduct.h"

class VCircSocketConnector : public VProduct {
  MV_DECLARE_CLASS(VCircSocketConnector)

  VCircSocketConnector() = default;
};
