// A flat-oval bullhead tee: a branch (joint 1, facing -y) meets the middle of a straight
// run at right angles and the run continues to both sides (joint 0 facing -x, joint 2
// facing +x). In this class all three ends are male and of the one section
// (height1, width1); the variants give the run ends sizes of their own.
//
// Local frame: x along the run, the branch coming in from -y, z the height direction.
// Run end 0 lies x along -x, run end 2 x along +x; the branch end lies the proportions'
// bullhead collar beyond the near side of the run, whose width lies across y.
//
// Named parameters "width1", "height1", "length", "x", "t"; the record after the product
// part is the section item, the length, x and t, with no version switch. By name the
// lengths always take their defaults; the value constructor and a record keep the ones
// they give. length and t play no part in the joints: they are for the body builder.
#pragma once

#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalField.h"
#include "products/flatoval/MvFlatOvalRules.h"

class MvDimension;

class VFlatOvalBullheadTee : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalBullheadTee)

  // Three unplaced male ends, every measure 0.
  VFlatOvalBullheadTee();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalBullheadTee(double height1, double width1, double length, double x, double t);

  // A copy that keeps the lining allowance as this tee has it.
  MvObject* Clone() override;
  // The lining allowance cleared; length the run width and the proportions' bullhead
  // collar, x half the branch width and the collar, t the length less the proportions'
  // bullhead reduction.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // A tee of one section can always take a run through its run ends.
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &dimension; }
  // The run ends, 0 and 2.
  void GetInsertJointIndices(int& first, int& second) override;
  using VProduct::GetParams;
  // [width1, height1, length, x, t]
  void GetParams(std::vector<double>& params) override;
  // A flat-oval section whose sizes both exceed the lining allowance.
  bool GeometryOK() override;
  // The code, a blank, width1 x height1 less the lining allowance and the flange text of
  // joint 0; no code pattern is consulted.
  std::string GetDimensionName() override;
  // All three ends ("height1", "width1").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJoints() override;

  MvFlatOvalDim dimension;       // the branch: height1, width1
  double length = 0.0;           // branch end to the far side of the run by default, mm
  double x = 0.0;                // origin to run end 0 (and here to run end 2), mm
  double t = 0.0;                // mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  // How the run lies: its width at run end 0 (the branch end lies the collar beyond half
  // of it), the size of run end 2, and how far run end 2 lies along +x.
  struct RunLayout {
    double width;
    double end2Size;
    double end2X;
  };
  virtual RunLayout Run() const;
  // Gives run ends 0 and 2 their sections and these situations (product coordinates).
  virtual void PlaceRunEnds(const MvSituation& end0, const MvSituation& end2);
  // Whether run end 2 is no larger than run end 0, within the 0.0001 a reducing tee
  // allows.
  static bool RunEnd2NoLarger(double end2Size, double end0Size);
  // The class's measures in record order.
  virtual std::vector<MvFlatOvalField> Fields();
  // What every SetDefaultData of the family does first: the product's defaults, then
  // length, x and t from the run width and that x.
  void SetRunDefaults(double runWidth, double defaultX);
  // The name up to its branch group: the code, a blank, width1 x height1 less the lining
  // allowance and the flange text of that joint.
  MvFlatOvalName BranchName(int flangeJoint);

  void Exchange(ExchangeMap* map) override;
  // Three new male ends (the product owns them), the series "FlatOval".
  void Initialize() override;
};
