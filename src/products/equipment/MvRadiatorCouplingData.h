// The XML data of one radiator coupling.
#pragma once

#include "filing/MvXMLstorable.h"

class MvRadiatorCouplingData : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorCouplingData)

  MvRadiatorCouplingData() = default;
};
