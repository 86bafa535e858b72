// A circular connector with two spigot (male) ends.
#pragma once

#include "product/VProduct.h"

class VCircSpigotConnector : public VProduct {
  MV_DECLARE_CLASS(VCircSpigotConnector)

  VCircSpigotConnector() = default;
};
