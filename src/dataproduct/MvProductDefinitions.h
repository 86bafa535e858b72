// The XML data of a list of generic product definitions.
#pragma once

#include "filing/MvXMLstorable.h"

class MvProductDefinitions : public MvXMLstorable {
  MV_DECLARE_CLASS(MvProductDefinitions)

  MvProductDefinitions() = default;
};
