// What every flat-oval cross shares, with flat-oval or circular branches, as a C++ base
// of them (not a registered class: VFlatOvalX and VFlatOvalCircX each register under
// VProduct): a straight run of one flat-oval section between joint 0 (the run's start)
// and joint 2 (its end), two branches leaving it at the same point on opposite sides,
// branch 3 at joint 1 and branch 4 at joint 3, and the four lengths.
//
// Local frame: the crossing point at the origin, the run along x from joint 0 to joint 2,
// its width along y, its height along z; branch 3 leaves at -y and branch 4 at +y, both
// square to the run unless a form leans them or puts them on the flat sides.
//
// The published names and the record after the product part: the run section
// ("height1", "width1", one flat-oval dimension item), the branches' items, "length1" to
// "length4", then what a form adds (the boot offset, the angle, the reduced run end) in
// the order of its names. The lining allowance is taken from the insulation when a
// record is read and cleared by SetDefaultData; copies keep it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "joint/VFlatOvalMale.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalBranchRules.h"
#include "products/flatoval/MvFlatOvalField.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/flatoval/VFlatOvalBranchedRun.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

class VFlatOvalCrossBase : public VFlatOvalBranchedRun {
 public:
  // The branch ends (joint 1 at -y, joint 3 at +y) the boot form moves; the name of a
  // reducer form's length.
  static constexpr std::array<MvFlatOvalBranchEnd, 2> kBranchEnds = {{{1, -1.0}, {3, 1.0}}};
  static constexpr const char* kReducedLengthName = "length5";

  // VProduct's rules, the lining allowance cleared, the branches' own defaults, then
  // length1 = branch 3's width + two run collars, length2 = width1 / 2 + the branch
  // length, length3 and length4 the branches' widths.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [width1, height1, the branches' sizes, length1 to length4, then what the form adds]:
  // the body reads them by position.
  void GetParams(std::vector<double>& params) override;
  // The run a flat oval (width1 > height1), every run size above the lining allowance,
  // and the branches' own test.
  bool GeometryOK() override;
  // The code and a blank (or the code, the angle and the degree sign for a lateral
  // cross), the run's width x height and joint 0's flange text, then the reduced end's
  // group when there is one, then the branches' groups; sizes less the lining allowance.
  std::string GetDimensionName() override;
  // Joints 0 and 2 ("height1", "width1"), joints 1 and 3 the branches' names.
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // The run's ends (joint 0 facing -x, joint 2 facing +x, both with the y axis +y) and
  // the branch ends; joints of another family are left as they are.
  void UpdateJoints() override;

  double length3 = 0.0;  // branch 3's length for the body, mm
  double length4 = 0.0;  // branch 4's length for the body, mm

 protected:
  // The flange text after a size group: that of the group's own joint (VFlatOvalCircX),
  // or of joint k after the k-th group (VFlatOvalX, whose stored names read so).
  virtual void AppendGroupFlange(MvFlatOvalName& name, int joint) { name.Flanges(*this, {joint}); }
  // Every published value 0 (the most derived class's, form members included), four new
  // joints (flat-oval male run ends at 0 and 2, branch ends of the Branch kind at 1 and
  // 3; the product owns them), the lining allowance 0 and the series "FlatOval". The
  // default constructors of VFlatOvalX and VFlatOvalCircX run it; the members a variant
  // or form adds start as its Initialize leaves them (0, the boot offset +collar).
  template <class Branch>
  void ResetCross() {
    InitializeExchangeValues();
    ResetJoints<VFlatOvalMale, Branch, VFlatOvalMale, Branch>(joints);
    liningAllowance = 0.0;
    setName = MvSeriesFlatOval;
  }
  // What a value constructor stores besides the branches' sizes.
  void StoreValues(double width1, double height1, double l1, double l2, double l3, double l4);
  // length1 = branch 3's width + two of the collar, length2 = width1 / 2 + the branch
  // length; length3 and length4 stay.
  void SetSideLengths(double collar, double branchLength);
  // The side lengths, and length3 = length4 = length1: the boot and expanded rules.
  void SetRunLengths(double collar, double branchLength);
  // The branches on the flat sides: length1 = branch 3's height + two run collars,
  // length2 = height1 / 2 + the branch length; length3 and length4 stay.
  void SetFlatSideLengths();
  // The lateral rules for branch 3 (SetLateralBranchLengths) at the angle.
  void SetLateralLengths(double angle);

  void Exchange(ExchangeMap* map) override;

  // The branches: their published and filed measures (in record order), their sizes in
  // the parameter vector, branch 3's width and height and branch 4's width, the default
  // of their sizes, their test, their joints' sections and places, their size names and
  // their groups of the dimension name.
  virtual void AppendBranchFields(std::vector<MvFlatOvalField>& fields) = 0;
  virtual void AppendBranchParams(std::vector<double>& params) const = 0;
  virtual double BranchWidth3() const = 0;
  virtual double BranchHeight3() const = 0;
  virtual double BranchWidth4() const = 0;
  virtual void DefaultBranchSizes() {}
  virtual bool BranchesOK() const = 0;
  virtual void PlaceBranches(const MvSituation& at1, const MvSituation& at3) = 0;
  virtual void AddBranchSizes(MvJointSizeMap& map) const = 0;
  virtual void AppendBranchNames(MvFlatOvalName& name) = 0;

  // The forms: whether the branches leave the flat sides (branch 3 at +z, branch 4 at
  // -z), where a branch end lies (square to the run at y = side * length2, its y axis -x,
  // or on its flat side), how the name begins, what a form files and publishes after the
  // cross's own measures (reals only) and the group a reduced run end adds before the
  // branches'.
  virtual bool BranchesOnFlatSides() const { return false; }
  virtual MvSituation BranchSituation(const MvFlatOvalBranchEnd& end) const;
  virtual MvFlatOvalName NameStart() { return MvFlatOvalName(model, liningAllowance); }
  virtual void AppendFormFields(std::vector<MvFlatOvalField>&) {}
  virtual void AppendReducedEndName(MvFlatOvalName&) {}

 private:
  // The run section, the branches, length1 to length4, then the form's: every measure.
  std::vector<MvFlatOvalField> Fields();
};

// The lateral form of a cross of either branch family, as a C++ layer between the
// registered classes: both branches lean at angle (radians, from the run towards joint
// 2; published and filed as "angle" after the cross's own measures, 0 after
// construction), their feet shifted by LateralBranchOffset so that each centre line
// crosses the run's side at x = 0; the name begins with the angle, and the cross is not
// inserted into a run.
template <class Cross>
class VFlatOvalLateralForm : public Cross {
 public:
  VFlatOvalLateralForm() = default;
  // The parent's value construction, then the joints placed at the angle.
  template <class... CrossValues>
  explicit VFlatOvalLateralForm(double branchAngle, CrossValues... values) : Cross(values...), angle(branchAngle) {
    this->UpdateJointStructure();
  }

  // The parent's rules, then the lateral lengths for branch 3; a branch along the run
  // (which the angle 0 of a new cross gives) keeps the parent's lengths.
  void SetDefaultData() override {
    Cross::SetDefaultData();
    this->SetLateralLengths(angle);
  }
  bool IsInsertable() override { return false; }
  // The parent's test, and the branches clear of the run's direction.
  bool GeometryOK() override { return LateralBranchAngleOK(angle) && Cross::GeometryOK(); }

  double angle = 0.0;  // radians

 protected:
  MvSituation BranchSituation(const MvFlatOvalBranchEnd& end) const override {
    return LateralBranchSituation(this->length2, angle, LateralBranchOffset(this->size1.GetWidth(), angle), end.side);
  }
  MvFlatOvalName NameStart() override { return MvFlatOvalName::WithAngle(this->model, angle, this->liningAllowance); }
  void AppendFormFields(std::vector<MvFlatOvalField>& fields) override {
    Cross::AppendFormFields(fields);
    fields.push_back(MvFlatOvalField::Real("angle", angle));
  }
};
