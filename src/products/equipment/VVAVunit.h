// The base of the variable-air-volume units: in-line flow controllers with two joints,
// joint 0 at -length/2 facing -x and joint 1 at +length/2 facing +x. Their calculation
// type is the dampers' (3); they list as "" and name themselves by the stored size name.
// They answer GetLength 0 and no GetDimension, as the plain product does, although they
// hold both. VVAVunit itself is abstract in the catalogue.
#pragma once

#include <string>

#include "product/VFlowControler.h"

class VVAVunit : public VFlowControler {
  MV_DECLARE_CLASS(VVAVunit)

  VVAVunit() = default;

  int CalcType() override { return 3; }
  std::string List() override { return std::string(); }
  // The stored size name: a unit derives no name from a code pattern.
  std::string GetDimensionName() override { return productSizeName; }
};
