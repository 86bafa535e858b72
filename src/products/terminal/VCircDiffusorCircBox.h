// A circular ceiling diffuser under a plenum box on a circular duct: a face plate of
// diameter4, a middle cylinder of diameter3 and a neck of diameter2 up the local z axis,
// the box length1 along x from -distance and width along y, and its spigot of diameter1,
// length2 long, whose top lies height5 below the box's top (see MvBoxDiffusor for the
// joint, grips, heights and stretching).
//
// Named parameters: "diameter1" to "diameter4", "height1" to "height5", "length1",
// "length2", "width" and "distance". Record after the terminal and combination parts:
// the four diameters (circular-dimension items), height1 to height4, length1, length2,
// width, distance, circJointType and, from version 21, height5; an older record centres
// the spigot in the box's height instead, and one older than version 12 gets a new
// joint of the joint type.
#pragma once

#include <array>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvBoxDiffusor.h"

class VCircDiffusorCircBox : public MvBoxDiffusor {
  MV_DECLARE_CLASS(VCircDiffusorCircBox)

  // Empty sizes and a male joint.
  VCircDiffusorCircBox();
  // Stores the sizes and the joint type, makes the joint and places it.
  VCircDiffusorCircBox(double diameter1, double diameter2, double diameter3, double diameter4, double height1,
                       double height2, double height3, double height4, double height5, double length1, double length2,
                       double width, double distance, CircJointType jointType);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The face plate, the middle cylinder and the neck, up from the origin, then the box
  // and its spigot.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvCircDim diameter2;    // of the neck
  MvCircDim diameter3;    // of the middle cylinder
  MvCircDim diameter4;    // of the face plate
  double height5 = 0.0;   // from the box's top down to the spigot's top
  double length1 = 0.0;   // of the box, along x
  double length2 = 0.0;   // of the spigot
  double width = 0.0;     // of the box, along y
  double distance = 0.0;  // from the diffuser's axis back to the box's -x end

 protected:
  void Exchange(ExchangeMap* map) override;
  PlenumBox Plenum() const override;

 private:
  std::array<MvCircField, 14> Fields();
};
