// The XML data of a list of flat representation definitions.
#pragma once

#include "filing/MvXMLstorable.h"

class MvFlatRepDefinitions : public MvXMLstorable {
  MV_DECLARE_CLASS(MvFlatRepDefinitions)

  MvFlatRepDefinitions() = default;
};
