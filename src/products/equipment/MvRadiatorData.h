// The XML data of one radiator: its measures (mm) under their XML names "Width",
// "Height", "Depth", "FastBaseHeight", "FastHeight", "FastWidth", "FastDepth", and
// "FloorFix" (1 for a radiator standing on the floor).
#pragma once

#include "filing/MvXMLstorable.h"

class MvRadiatorData : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorData)

  MvRadiatorData() = default;

  double width = 0.0;
  double height = 0.0;
  double depth = 0.0;
  double fastBaseHeight = 0.0;
  double fastHeight = 0.0;
  double fastWidth = 0.0;
  double fastDepth = 0.0;
  int floorFix = 0;
};
