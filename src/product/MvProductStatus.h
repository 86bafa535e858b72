// The design status and the dimension lock of a product, as its fields hold them.
#pragma once

namespace MvDef {

// What becomes of the product in the project.
enum DesignStatus : int {
  eNew = 0,
  eRemoved = 1,
  eExisting = 2,
  eMoved = 3,
  eOriginalPlacement = 4,
  eTemporary = 5,
};

// Whether the sizing may change the product's sizes.
enum DimensionStatus : int {
  eUnlocked = 0,
  eLocked = 1,
};

}  // namespace MvDef
