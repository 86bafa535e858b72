// The XML data of the radiator couplings.
#pragma once

#include "filing/MvXMLstorable.h"

class MvRadiatorCouplings : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorCouplings)

  MvRadiatorCouplings() = default;
};
