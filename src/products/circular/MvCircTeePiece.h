// What the circular tee and cross share: a main run from the inlet (joint 0, diameter1)
// to the outlet (joint 2) of length, and branches leaving the main axis at angle from
// the branch point, length4 from the inlet end, their joints length3 along the branch
// axis. They are inserted into a run by their main run. Not a registered class: its
// subclasses are, each under "VProduct".
#pragma once

#include "acge/AcGePoint3d.h"
#include "filing/MvCircDim.h"
#include "product/VProduct.h"

class MvCircTeePiece : public VProduct {
 public:
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &diameter1; }
  // The branch point, in the drawing.
  AcGePoint3d GetCenter() override;
  // The main run: joints 0 and 2.
  void GetInsertJointIndices(int& first, int& second) override;

  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }

  MvCircDim diameter1;   // main inlet (joint 0)
  MvCircDim diameter3;   // (first) branch (joint 1)
  MvCircDim diameter2;   // main outlet (joint 2)
  double length = 0.0;   // main run, mm
  double length3 = 0.0;  // branch point to branch joint, mm
  double length4 = 0.0;  // inlet end to branch point, mm
  double angle = 0.0;    // main axis to branch axis, radians

 protected:
  MvCircTeePiece() = default;

  // The branch joint's place, lifted by lift along z; mirrored: on the -y side.
  AcGePoint3d BranchJointPosition(double lift, bool mirrored) const;
};
