// One joint of a generic product's two-dimensional symbol: its name, its position and
// its direction on the symbol. Filed as "Id", "Pos" and "Vector".
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvXMLstorable.h"

class MvXMLJoint : public MvXMLstorable {
  MV_DECLARE_CLASS(MvXMLJoint)

  MvXMLJoint() = default;

  // The result of exchanging "Vector": a joint without one ends its list.
  bool Serialize(MvXMLfiler* filer) override;

  std::string name;
  AcGePoint3d position;
  AcGeVector3d direction{0.0, 0.0, 0.0};
};
