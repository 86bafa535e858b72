// The XML data of one radiator coupling point.
#pragma once

#include "filing/MvXMLstorable.h"

class MvRadiatorCouplingPoint : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorCouplingPoint)

  MvRadiatorCouplingPoint() = default;
};
