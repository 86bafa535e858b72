// The XML data of the radiators.
#pragma once

#include "filing/MvXMLstorable.h"

class MvRadiators : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiators)

  MvRadiators() = default;
};
