// A cylindrical ceiling diffuser with a circular spigot on its side: a body of diameter3
// up the local z axis, height1 high, and a spigot of the diameter (the joint's section)
// from the body's axis along +x, length beyond the body's surface, its axis distance
// below the top (see MvSideDiffusor for the grips and heights).
//
// Named parameters: "diameter", "diameter3", "length", "height1" and "distance". Record
// after the terminal part: the diameter, diameter3 (circular-dimension items), length,
// height1, circJointType and, from version 3, distance; an older record puts the spigot
// at half the body's height, and one older than version 12 gets a new joint of the joint
// type.
#pragma once

#include <array>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvSideDiffusor.h"

class VCircDiffusorCircCyl : public MvSideDiffusor {
  MV_DECLARE_CLASS(VCircDiffusorCircCyl)

  // Empty sizes and a male joint.
  VCircDiffusorCircCyl() = default;
  // Stores the sizes and the joint type, the spigot at half the body's height, makes the
  // joint and places it.
  VCircDiffusorCircCyl(double diameter, double diameter3, double length, double height1, CircJointType jointType);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 at the spigot's end, (diameter3/2 + length, 0, height1 - distance).
  void UpdateJointStructure() override;
  // The body up from the origin, then the spigot from the body's axis through its wall.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvCircDim diameter;     // of the spigot and the joint
  MvCircDim diameter3;    // of the body
  double length = 0.0;    // of the spigot beyond the body
  double height1 = 0.0;   // of the body
  double distance = 0.0;  // from the top down to the spigot's axis

 protected:
  void Exchange(ExchangeMap* map) override;
  double TopHeight() const override { return height1; }
  double ConnectionHeight() const override { return height1 - distance; }

 private:
  std::array<MvCircField, 6> Fields();
};
