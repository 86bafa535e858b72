// The XML data of a radiator's heat transfer.
#pragma once

#include "filing/MvXMLstorable.h"

class MvRadiatorHeatTransfer : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorHeatTransfer)

  MvRadiatorHeatTransfer() = default;
};
