// The XML data of one flat (plan) representation of a generic product.
#pragma once

#include "filing/MvXMLstorable.h"

class MvFlatRep : public MvXMLstorable {
  MV_DECLARE_CLASS(MvFlatRep)

  MvFlatRep() = default;
};
