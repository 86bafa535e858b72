// The XML data of one radiator.
#pragma once

#include "filing/MvXMLstorable.h"

class MvRadiatorData : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorData)

  MvRadiatorData() = default;
};
