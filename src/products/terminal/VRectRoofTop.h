// The base of the rectangular roof hoods: a lower box of the rectangular section (width
// along x, height along y), length high, on the duct end, and an upper box width1 by
// height1, length1 high, on it; the flanged joint of the section at the origin facing
// down (see MvRoofTerminal). Its heights are half the section's height above and below
// the origin, in every placement; it has no grips. Not concrete and drawn by nothing:
// VRectBoxRoofTop and VRectBoxAngledRoofTop add the shape.
//
// Named parameters: "width", "height", "length", "width1", "height1" and "length1".
// Record after the terminal part: the section (a rectangular-dimension item), length,
// then from version 500 width1, height1, length1 (doubles); an older record gives the
// upper box 50 mm in the user's measure unit more than the section and 50 mm of height.
// Reading never makes the joint anew: the joint read is placed.
#pragma once

#include <array>

#include "filing/MvRectDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvRoofTerminal.h"

class VRectRoofTop : public MvRoofTerminal {
  MV_DECLARE_CLASS(VRectRoofTop)

  // Empty sizes and a new flanged joint.
  VRectRoofTop();
  // Stores the sizes, makes the joint and places it.
  VRectRoofTop(double width, double height, double length, double width1, double height1, double length1);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 takes the section, at the origin facing down.
  void UpdateJointStructure() override;
  // False for this base only.
  bool IsConcrete() override;
  // The one-argument heights: the placement changes nothing.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  // Half the section's height above and below the origin.
  double GetLocalHeight(HeightLocation location) override;

  double length = 0.0;   // of the lower box, from the joint up
  MvRectDim dimension;   // of the lower box and the joint
  double length1 = 0.0;  // of the upper box
  double width1 = 0.0;   // of the upper box along x
  double height1 = 0.0;  // of the upper box along y

 protected:
  void Exchange(ExchangeMap* map) override;
  // Joint 0 alone, a new VRectFlanged.
  void Initialize() override;
  // Adds the lower box, on the joint, to the chain.
  void AddLowerBox(MvGraphicalChain& chain) const;

 private:
  std::array<MvCircField, 5> Fields();
};
