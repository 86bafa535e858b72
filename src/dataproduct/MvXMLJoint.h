// The XML data of one joint of a generic product: its name, its position and its
// direction in the product's (or its 2D symbol's) coordinates.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvXMLstorable.h"

class MvXMLJoint : public MvXMLstorable {
  MV_DECLARE_CLASS(MvXMLJoint)

  MvXMLJoint() = default;

  std::string name;
  AcGePoint3d position;
  AcGeVector3d direction;
};
