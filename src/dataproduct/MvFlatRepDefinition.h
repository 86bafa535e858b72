// The XML data of one flat representation definition.
#pragma once

#include "filing/MvXMLstorable.h"

class MvFlatRepDefinition : public MvXMLstorable {
  MV_DECLARE_CLASS(MvFlatRepDefinition)

  MvFlatRepDefinition() = default;
};
