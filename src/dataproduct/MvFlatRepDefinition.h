// The XML data of one flat representation definition: the name of a 2D symbol and the
// descriptions of the joints at which the symbol meets its neighbours.
#pragma once

#include <string>
#include <vector>

#include "dataproduct/MvXMLJoint.h"
#include "filing/MvXMLstorable.h"

class MvFlatRepDefinition : public MvXMLstorable {
  MV_DECLARE_CLASS(MvFlatRepDefinition)

  MvFlatRepDefinition() = default;

  std::string symbolName;
  std::vector<MvXMLJoint> joints;
};
