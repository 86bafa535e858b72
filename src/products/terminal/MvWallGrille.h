// What the wall grilles share (the grilles on a plenum box and the rectangular grille):
// modelled on a wall, the grille facing -x; hung under a ceiling and laid in a floor
// too. The x axis tells where one stands: straight up (the grille facing down) the
// ceiling, straight down the floor, both within 0.01, else a wall.
//
// Base is the terminal class the grille's record builds on (VTerminal or
// VTerminalCombination).
#pragma once

#include "products/terminal/VTerminal.h"

template <class Base>
class MvWallGrille : public Base {
 public:
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override {
    defaultPlacement = VTerminal::PlacementWall;
    allowedPlacements = VTerminal::PlacementCeiling | VTerminal::PlacementWall | VTerminal::PlacementFloor;
  }
  VTerminal::PlacementType GetCurrentPlacement() override {
    return VTerminal::PlacementAlong(this->situation.xAxis, AcGeVector3d(0, 0, 1));
  }
};
