// A circular connector with a socket (female) at both ends, which joins two spigot ends.
#pragma once

#include "products/circular/MvCircJoiningPiece.h"

class VCircSocketConnector : public MvCircJoiningPiece {
  MV_DECLARE_CLASS(VCircSocketConnector)

  VCircSocketConnector();
  // Sets both measures and places the joints; no defaults are applied.
  VCircSocketConnector(double diameter, double length);
};
