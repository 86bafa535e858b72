// A radiator.
#pragma once

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "product/VProduct.h"
#include "products/equipment/MvCalcValues.h"
#include "products/equipment/MvRadiatorData.h"

// An axis-parallel box of the radiator's frame: its lowest corner and its extents.
struct MvRadiatorBox {
  AcGePoint3d origin;
  AcGeVector3d size;
};

class VRadiator : public VProduct {
  MV_DECLARE_CLASS(VRadiator)

  VRadiator() = default;

  // The body, from (0, FastDepth, 0) of (Width, Depth, Height), and the fastening behind
  // it, centred on the body's width and height, of (FastWidth, FastDepth, FastHeight).
  // A radiator fixed to the floor ("FloorFix" 1) stands off the wall by 1 only.
  void GetBoxes(MvRadiatorBox& body, MvRadiatorBox& fastening) const;

  MvRadiatorData radiatorData;
  // Not part of the radiator's record yet: a copy made through the record starts from 0.
  MvCalcValues calcValues{};
};
