// A rectangular ceiling diffuser on a circular duct: a face plate length2 along x and
// width2 along y, a middle box length1 by width1, both centred on the local z axis, and a
// neck of the diameter (the joint's section) on top (see MvTopDiffusor for its heights,
// joint and placements).
//
// Named parameters: "length1", "length2", "width1", "width2", "diameter", "height1",
// "height2" and "height3". Record after the terminal part: length1, length2, width1,
// width2 (doubles), the diameter (a circular-dimension item), the three heights and
// circJointType; a record older than version 12 gets a new joint of that type.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvTopDiffusor.h"

class VRectDiffusorCirc : public MvTopDiffusor {
  MV_DECLARE_CLASS(VRectDiffusorCirc)

  // Empty sizes and a male joint.
  VRectDiffusorCirc();
  // Stores the sizes and the joint type, makes the joint and places it.
  VRectDiffusorCirc(double width1, double width2, double length1, double length2, double diameter, double height1,
                    double height2, double height3, CircJointType jointType);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The face plate, the middle box and the neck, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // "Bottom", then "Corner" at (-width2/2, -length2/2, height3): its x from the face's
  // width and its y from its length, a corner of the face only when it is square.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;

  double length1 = 0.0;  // of the middle box, along x
  double length2 = 0.0;  // of the face plate, along x
  double width1 = 0.0;   // of the middle box, along y
  double width2 = 0.0;   // of the face plate, along y
  MvCircDim diameter;    // of the neck and the joint

 protected:
  void Exchange(ExchangeMap* map) override;
  const MvCircDim& NeckSection() const override { return diameter; }
  double HalfFaceWidth() const override { return width2 / 2; }

 private:
  std::array<MvCircField, 9> Fields();
};
