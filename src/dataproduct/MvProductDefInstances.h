// The XML data of a list of generic product definition instances.
#pragma once

#include "filing/MvXMLstorable.h"

class MvProductDefInstances : public MvXMLstorable {
  MV_DECLARE_CLASS(MvProductDefInstances)

  MvProductDefInstances() = default;
};
