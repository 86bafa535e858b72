// One rating point of a radiator model (see MvHeatTransferPoint). Registered, so its
// list items bear its class name "MvRadiatorHeatTransfer". It files nothing through
// InFields/OutFields: Clone gives a default rating point.
#pragma once

#include "products/equipment/radiator_data/MvHeatTransferPoint.h"

class MvRadiatorHeatTransfer : public MvHeatTransferPoint {
  MV_DECLARE_CLASS(MvRadiatorHeatTransfer)

  MvRadiatorHeatTransfer() = default;
};
