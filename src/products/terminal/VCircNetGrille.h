// A circular net grille: a cone from the face (diameter2) at the origin up to the spigot
// (diameter1), height2 high, and the spigot, height1 long, on top. In everything but its
// body it is the circular diffuser it derives from (parameters, joint, grips, heights,
// placements, record): "diameter3" and "height3" are carried and filed but not drawn,
// and the joint stays at height1 + height2 + height3 while the body ends at
// height1 + height2.
#pragma once

#include "products/terminal/VCircDiffusorCirc.h"

class VCircNetGrille : public VCircDiffusorCirc {
  MV_DECLARE_CLASS(VCircNetGrille)

  // Empty sizes and a male joint.
  VCircNetGrille() = default;
  // The diffuser's sized constructor.
  using VCircDiffusorCirc::VCircDiffusorCirc;

  // The cone, face down, then the spigot.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
};
