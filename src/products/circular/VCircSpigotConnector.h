// A circular connector with a spigot (male) at both ends, which joins two socket ends; it
// is inserted into a run.
#pragma once

#include "products/circular/MvCircJoiningPiece.h"

class VCircSpigotConnector : public MvCircJoiningPiece {
  MV_DECLARE_CLASS(VCircSpigotConnector)

  VCircSpigotConnector();
  // Sets both measures and places the joints; no defaults are applied.
  VCircSpigotConnector(double diameter, double length);

  using MvCircJoiningPiece::GetParams;
  bool IsInsertable() override { return true; }
  // [diameter + the proportion table's spigot addition (the diameter alone without a
  // table), length]: its body is drawn that much larger than the nominal size.
  void GetParams(std::vector<double>& params) override;
};
