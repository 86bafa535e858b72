// The XML data of one instance of a generic product definition.
#pragma once

#include "filing/MvXMLstorable.h"

class MvProductDefInstance : public MvXMLstorable {
  MV_DECLARE_CLASS(MvProductDefInstance)

  MvProductDefInstance() = default;
};
