// The XML data of one generic product definition.
#pragma once

#include "filing/MvXMLstorable.h"

class MvProductDefinition : public MvXMLstorable {
  MV_DECLARE_CLASS(MvProductDefinition)

  MvProductDefinition() = default;
};
