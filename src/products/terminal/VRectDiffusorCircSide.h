// A rectangular ceiling diffuser with a circular spigot on its side: a face plate
// length2 along x and width2 along y, height2 thick, under a body length1 by width1,
// height1 high (its top H = height1 + height2), both centred on the local z axis, and a
// spigot of the diameter (the joint's section), length long, from the body's +x wall,
// its axis distance below the top (see MvSideDiffusor for the grips and heights).
//
// Its dimension name is built from the stored one and its diagram (GetDimensionName).
//
// Named parameters: "diameter", "height1", "height2", "width1", "width2", "length",
// "length1", "length2" and "distance". Record after the terminal part: the diameter (a
// circular-dimension item), height1, height2, width1, width2, length, length1, length2,
// circJointType and distance; a record older than version 12 gets a new joint of the
// joint type.
#pragma once

#include <array>
#include <string>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvSideDiffusor.h"

class VRectDiffusorCircSide : public MvSideDiffusor {
  MV_DECLARE_CLASS(VRectDiffusorCircSide)

  // Empty sizes and a male joint.
  VRectDiffusorCircSide() = default;

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 at the spigot's end, (length1/2 + length, 0, H - distance).
  void UpdateJointStructure() override;
  // The face plate and the body up from the origin, then the spigot from the body's wall.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The stored name of a freely configured terminal (IsFreeConfiguratorType). Otherwise
  // the stored name cut before its third "-" (when at least two characters follow it),
  // then the damper position closest to the pressure p at the flow, glued on, and p
  // without decimals: "ABCD-400-1603-12-X"; or, for a p of 0 or less, the cut name and
  // "-X-X-X". p is the diagram's lowest pressure at the flow, the restriction's when the
  // terminal has one, and the damping (pressureDrop) while the damper is unlocked
  // (setupKind 0). The stored name itself stays as it is.
  std::string GetDimensionName() override;

  MvCircDim diameter;     // of the spigot and the joint
  double height1 = 0.0;   // of the body
  double height2 = 0.0;   // of the face plate
  double width1 = 0.0;    // of the body, along y
  double width2 = 0.0;    // of the face plate, along y
  double length = 0.0;    // of the spigot
  double length1 = 0.0;   // of the body, along x
  double length2 = 0.0;   // of the face plate, along x
  double distance = 0.0;  // from the top down to the spigot's axis

 protected:
  void Exchange(ExchangeMap* map) override;
  double TopHeight() const override { return height1 + height2; }
  double ConnectionHeight() const override { return TopHeight() - distance; }

 private:
  std::array<MvCircField, 10> Fields();
};
