// The XML data of the joints of a generic product.
#pragma once

#include "filing/MvXMLstorable.h"

class MvXMLJoints : public MvXMLstorable {
  MV_DECLARE_CLASS(MvXMLJoints)

  MvXMLJoints() = default;
};
