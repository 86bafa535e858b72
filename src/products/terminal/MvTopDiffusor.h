// What the diffusers with a top connection share (VCircDiffusorCirc, VRectDiffusorCirc and,
// through the first, the net grille): on the local z axis a face plate of height3 from
// the origin, a middle part of height2 above it and a circular neck of height1 on top, H
// high in all; the one joint, male or female by circJointType, on top of the neck facing
// +z, its second axis +x. Hung from a ceiling, the face down, by default; walls and floors
// allowed too. The subclass gives the shapes, the neck's section and the face's width.
//
// Not a registered class: its subclasses are, each under "VTerminal".
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/terminal/VTerminal.h"

class MvTopDiffusor : public VTerminal {
 public:
  // Joint 0 at (0, 0, H) with the neck's section.
  void UpdateJointStructure() override;
  // The top of the face plate, (0, 0, height3).
  AcGePoint3d GetCenter() override;
  // "Bottom" at the top of the face plate.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // By the local z axis in the world: the ceiling while it points up, the floor while it
  // points down, else a wall.
  PlacementType GetCurrentPlacement() override;
  HeightLocation GetHeightLocation() override { return HeightBottom; }
  // On a wall half the face's width above and below the axis; on a floor upside down
  // (the top at -height3, the middle and the bottom at -H); in any other placement as
  // hung from a ceiling: the top and the middle at H, the bottom at height3.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  double GetLocalHeight(HeightLocation location) override;

  double height1 = 0.0;  // of the neck
  double height2 = 0.0;  // of the middle part
  double height3 = 0.0;  // of the face plate

 protected:
  // Empty sizes and a male joint.
  MvTopDiffusor();
  // Stores the heights and the joint type and makes the joint; the subclass's constructor
  // places it once it holds its other sizes.
  MvTopDiffusor(double height1, double height2, double height3, CircJointType jointType);

  void Initialize() override { MakeCircJointOfType(); }
  // The neck's section, the joint's.
  virtual const MvCircDim& NeckSection() const = 0;
  // Half the face plate's width that a wall placement stands upright.
  virtual double HalfFaceWidth() const = 0;

 private:
  double TotalHeight() const { return height1 + height2 + height3; }
};
