// Circular clips: a joining part that takes no length in a run. Its two clip ends lie
// 2e-8 mm apart whatever its length, so clips inserted between two products do not move
// them; the length is a catalogue measure only.
//
// Named parameters and record fields: "diameter" and "length".
#pragma once

#include "products/circular/MvCircJoiningPiece.h"

class VCircClips : public MvCircJoiningPiece {
  MV_DECLARE_CLASS(VCircClips)

  VCircClips();
  // Sets both measures and places the joints; no defaults are applied.
  VCircClips(double diameter, double length);

  bool IsInsertable() override { return true; }
  // Joints 0 and 1 at x = -1e-8 and +1e-8.
  void UpdateJointStructure() override;
};
