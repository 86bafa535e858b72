// A circular ceiling diffuser on a circular duct: a face plate of diameter3, a middle
// cylinder of diameter2 and a neck of diameter1 (the joint's section) stacked up the
// local z axis (see MvTopDiffusor for its heights, joint and placements).
//
// Named parameters: "diameter1", "diameter2", "diameter3", "height1", "height2" and
// "height3". Record after the terminal part: the three diameters (circular-dimension
// items), the three heights and circJointType; a record older than version 12 gets a
// new joint of that type.
#pragma once

#include <array>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvTopDiffusor.h"

class VCircDiffusorCirc : public MvTopDiffusor {
  MV_DECLARE_CLASS(VCircDiffusorCirc)

  // Empty sizes and a male joint.
  VCircDiffusorCirc();
  // Stores the sizes and the joint type, makes the joint and places it.
  VCircDiffusorCirc(double diameter1, double diameter2, double diameter3, double height1, double height2,
                    double height3, CircJointType jointType);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The face plate, the middle cylinder and the neck, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvCircDim diameter1;  // of the neck and the joint
  MvCircDim diameter2;  // of the middle cylinder
  MvCircDim diameter3;  // of the face plate

 protected:
  void Exchange(ExchangeMap* map) override;
  const MvCircDim& NeckSection() const override { return diameter1; }
  double HalfFaceWidth() const override { return diameter3.GetWidth() / 2; }

 private:
  std::array<MvCircField, 7> Fields();
};
