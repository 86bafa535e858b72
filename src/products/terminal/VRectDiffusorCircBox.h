// A rectangular ceiling diffuser under a plenum box on a circular duct: a face plate
// length4 along x and width3 along y, a middle box length3 by width2, both turned about
// the local z axis by boxRotation, and a neck of diameter2 up the axis; the box length2
// along x from -distance1 and width1 along y, and its spigot of diameter1, length1 long,
// its axis distance2 below the box's top (see MvBoxDiffusor for the joint, grips,
// heights and stretching). The neck, the box and the spigot are not turned.
//
// Named parameters: "length1" to "length4", "width1" to "width3", "diameter1",
// "diameter2", "height1" to "height4", "distance1" and "distance2"; boxRotation is none.
// Record after the terminal and combination parts: length1 to length4, width1 to width3
// (doubles), diameter1, diameter2 (circular-dimension items), height1 to height4,
// distance1, distance2 (doubles) and circJointType; a record older than version 12 gets
// a new joint of the joint type.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvBoxDiffusor.h"

class VRectDiffusorCircBox : public MvBoxDiffusor {
  MV_DECLARE_CLASS(VRectDiffusorCircBox)

  // Empty sizes and a male joint.
  VRectDiffusorCircBox();
  // Stores the sizes and the joint type, makes the joint and places it.
  VRectDiffusorCircBox(double width1, double width2, double width3, double length1, double length2, double length3,
                       double length4, double diameter1, double diameter2, double height1, double height2,
                       double height3, double height4, double distance1, double distance2, CircJointType jointType);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The face plate and the middle box, each turned by boxRotation right after it is
  // added (the chain goes on up the axis), and the neck, up from the origin; then the
  // box and its spigot.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // Those of the box diffusers, then "Corner": (-length4/2, -width3/2, height4) turned
  // by boxRotation, counter-clockwise about the local z axis.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;

  double length1 = 0.0;    // of the spigot
  double length2 = 0.0;    // of the box, along x
  double length3 = 0.0;    // of the middle box, along x
  double length4 = 0.0;    // of the face plate, along x
  double width1 = 0.0;     // of the box, along y
  double width2 = 0.0;     // of the middle box, along y
  double width3 = 0.0;     // of the face plate, along y
  MvCircDim diameter2;     // of the neck
  double distance1 = 0.0;  // from the diffuser's axis back to the box's -x end
  double distance2 = 0.0;  // from the box's top down to the spigot's axis

 protected:
  void Exchange(ExchangeMap* map) override;
  PlenumBox Plenum() const override;

 private:
  std::array<MvCircField, 16> Fields();
};
