// What the flat-oval tees and crosses share, as a C++ base of VFlatOvalTeeBase and
// VFlatOvalCrossBase (not a registered class): a straight run of one flat-oval section
// along x between joint 0 (the run's start) and joint 2 (its end), centred on the local
// origin where the branches leave it, the run's length, the branch length and the
// cached lining allowance.
#pragma once

#include "acge/AcGeVector3d.h"
#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"

class MvDimension;

class VFlatOvalBranchedRun : public VProduct {
 public:
  // A copy that keeps the lining allowance as this fitting has it.
  MvObject* Clone() override;
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &size1; }
  // The local origin, world coordinates.
  AcGePoint3d GetCenter() override;
  // The run's two ends.
  void GetInsertJointIndices(int& first, int& second) override;

  MvFlatOvalDim size1;           // height1, width1: the run
  double length1 = 0.0;          // the run, joint 0 to joint 2, mm
  double length2 = 0.0;          // a branch end from the run's axis, along the branch, mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  // Joint 0 at (-length1 / 2, 0, 0) facing -x with the y axis +y, joint 2 at (length1 / 2,
  // 0, 0) facing +x with that y axis, both of the run's section; joints of another family
  // are left as they are.
  void PlaceRunEnds(const AcGeVector3d& endYAxis);
};
