// A rectangular grille on a rectangular neck that ends in the flanged duct connection,
// joint 0: the duct connects at the origin from +x, the neck (minor along z, major along
// y) runs from the origin length1 back along -x, and the grille plate (height along z,
// width along y) stands length2 thick before it, facing -x: a wall grille
// (MvWallGrille). The pressure and sound sub-sections know the class by its
// name and give its hard joint a sub-section of its own.
//
// Named parameters: "height", "width", "length1", "length2", "minor" and "major".
// Record after the terminal part: those six as doubles, in that order; a record older
// than version 12 gets a new flanged joint.
#pragma once

#include <array>
#include <vector>

#include "products/circular/MvCircField.h"
#include "products/terminal/MvWallGrille.h"
#include "products/terminal/VTerminal.h"

class VGrillRect : public MvWallGrille<VTerminal> {
  MV_DECLARE_CLASS(VGrillRect)

  // Empty sizes and a new flanged joint.
  VGrillRect();

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 takes the neck's section (height minor, width major), at the origin facing
  // +x, its second axis +y; no flange move.
  void UpdateJointStructure() override;
  // Where the neck meets the grille plate, (-length1, 0, 0), in the world.
  AcGePoint3d GetCenter() override;
  // "Middle" where the neck meets the plate, "Top" at the neck's top there.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // The neck, then the grille plate before its -x face.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The middle at 0 in every placement; under a ceiling the top at 0 and the bottom at
  // -length2, on a floor the top at length2 and the bottom at 0; otherwise the neck's.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  // Half the neck above and below the origin.
  double GetLocalHeight(HeightLocation location) override;

  double height = 0.0;   // of the grille plate along z
  double width = 0.0;    // of the grille plate along y
  double length1 = 0.0;  // of the neck along x
  double length2 = 0.0;  // of the grille plate along x
  double minor = 0.0;    // of the neck along z; the joint's height
  double major = 0.0;    // of the neck along y; the joint's width

 protected:
  void Exchange(ExchangeMap* map) override;
  // Joint 0 alone, a new VRectFlanged.
  void Initialize() override;

 private:
  std::array<MvCircField, 6> Fields();
};
