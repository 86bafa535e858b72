// The XML data of one joint of a generic product.
#pragma once

#include "filing/MvXMLstorable.h"

class MvXMLJoint : public MvXMLstorable {
  MV_DECLARE_CLASS(MvXMLJoint)

  MvXMLJoint() = default;
};
