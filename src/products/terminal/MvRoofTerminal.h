// What the roof terminals share: they stand on the end of a duct coming up from below,
// their one joint at the origin facing down (-z, its second axis +x), and they stand on
// a roof only: the ceiling placement, whatever way they are turned.
//
// Not a registered class: its subclasses are, each under "VTerminal".
#pragma once

#include "products/terminal/VTerminal.h"

class MvRoofTerminal : public VTerminal {
 public:
  // The ceiling, and nothing else.
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;

 protected:
  MvRoofTerminal() = default;

  // Joint 0's frame.
  static MvSituation DownFromOrigin();
};
