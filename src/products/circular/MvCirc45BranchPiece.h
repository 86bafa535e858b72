// What the older 45-degree tee and cross share: a main run of diameter1 (joints 0 and 2)
// of length, and a branch (joint 1, diameter3) at 45 degrees, length2 along the branch
// axis from where it leaves the main axis, half the inlet diameter before the middle.
// They are inserted by their main run and flip end for end about their origin. Not a
// registered class: its subclasses are, each under "VProduct".
#pragma once

#include "acge/AcGePoint3d.h"
#include "filing/MvCircDim.h"
#include "product/VProduct.h"

class MvCirc45BranchPiece : public VProduct {
 public:
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &diameter1; }
  // Where the branch axis meets the main axis, in the drawing.
  AcGePoint3d GetCenter() override;
  // The main run: joints 0 and 2.
  void GetInsertJointIndices(int& first, int& second) override;
  // With a table the connections of joints 0 and 2 change places.
  bool Flip(MvProductTable* table) override;

  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }

  MvCircDim diameter1;   // main run (joints 0 and 2)
  MvCircDim diameter3;   // branch (joint 1)
  double length = 0.0;   // main run, mm
  double length2 = 0.0;  // start of the branch axis to the branch joint, mm

 protected:
  MvCirc45BranchPiece() = default;

  // Places joints 0 to 2.
  void PlaceMainRunAndBranch();
};
