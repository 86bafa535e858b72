// What the terminals share that hang from a ceiling on the duct coming down to their top
// (the eccentric suction head, the refuse extractor): hung from a ceiling by default, on
// a wall and a floor too; the x axis tells where one stands: +x the ceiling, -x the
// floor, both within 0.01, else a wall. Their reference height is that of their base
// part's top (HeightBottom); the top and the middle lie at the joint; the heights are
// the same in every placement.
//
// Not a registered class: its subclasses are, each under "VTerminal".
#pragma once

#include "products/terminal/VTerminal.h"

class MvHungTerminal : public VTerminal {
 public:
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  PlacementType GetCurrentPlacement() override;
  HeightLocation GetHeightLocation() override { return HeightBottom; }
  // The one-argument heights: the placement changes nothing.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  // The joint's height for the top and the middle, the base part's top for the bottom;
  // 0 for any other location.
  double GetLocalHeight(HeightLocation location) override;

 protected:
  MvHungTerminal() = default;

  // Above the origin: the joint, and the top of the base part.
  virtual double JointHeight() const = 0;
  virtual double BaseHeight() const = 0;
};
