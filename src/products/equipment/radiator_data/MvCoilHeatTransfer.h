// One rating point of a coil model (see MvHeatTransferPoint). The coil records have no
// entry in the class registry: IsA answers null and Clone gives none (products copy
// them by copy constructor); the lists name their items by kElementName.
#pragma once

#include "products/equipment/radiator_data/MvHeatTransferPoint.h"

class MvCoilHeatTransfer : public MvHeatTransferPoint {
  MV_DECLARE_CLASS(MvCoilHeatTransfer)

  static constexpr const char* kElementName = "MvCoilHeatTransfer";

  MvCoilHeatTransfer() = default;

  // Without a root name, the root element is kElementName.
  bool Store(const char* fileName, const char* rootName) override;
};
