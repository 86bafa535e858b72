// What every flat-oval tee shares, with a flat-oval or a circular branch, as a C++ base
// of them (not a registered class: VFlatOvalTee and VFlatOvalCircTee each register under
// VProduct): a straight run of one flat-oval section between joint 0 (the run's start)
// and joint 2 (its end), a branch end at joint 1, the three lengths, the branch angle and
// two stored values (teeFlag, bootAngle) that no rule of the tee reads. Both angles are
// radians.
//
// Local frame: the run's middle at the origin, the run along x from joint 0 to joint 2,
// its width along y; the branch leaves the side at -y at the angle from the run towards
// joint 2, its centre line crossing that side at x = 0 (FlatOvalBranchShift), or the
// flat side along +z.
//
// The record after the product part: the run section item, the branch's items, length1,
// length2, length3, teeFlag, bootAngle, then angle (read only above version 12: an older
// record keeps the angle the tee had), then what a form adds (the boot offset, the
// reduced run end), in the order of its published names. The published names follow
// the same order without teeFlag. The lining allowance is taken from the insulation when
// a record is read; copies keep it.
#pragma once

#include <array>
#include <numbers>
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

class VFlatOvalTeeBase : public VFlatOvalBranchedRun {
 public:
  // The branch end the boot form moves; the name of a reducer form's length.
  static constexpr std::array<MvFlatOvalBranchEnd, 1> kBranchEnds = {{{1, -1.0}}};
  static constexpr const char* kReducedLengthName = "length4";

  // VProduct's rules; a tee that is not lateral turns a branch along the run (an angle of
  // 0, as a request that names none gives it) into a square one.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [width1, height1, the branch's sizes, length1, length2, length3, teeFlag (1 or 0),
  // bootAngle, angle, then what the form adds]: the body and the joiner read them by
  // position.
  void GetParams(std::vector<double>& params) override;
  // The run a flat oval, every size above the lining allowance, the branch no higher than
  // the run; a lateral branch clear of the run's direction.
  bool GeometryOK() override;
  // The code and a blank (or the code, the angle and the degree sign for a lateral tee),
  // the run's width x height with the flange text of joint 0, then the reduced end's
  // group when there is one, then the branch's group; sizes less the lining allowance.
  std::string GetDimensionName() override;
  // Joint 0 and 2 ("height1", "width1"), joint 1 the branch's names.
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // The run's ends and the branch; joints of another family are left as they are.
  void UpdateJoints() override;

  double length3 = 0.0;                 // stored and reported, mm
  bool teeFlag = false;                 // stored and reported
  double bootAngle = 0.0;               // radians; stored, published and reported
  double angle = std::numbers::pi / 2;  // radians

 protected:
  // Three new male ends, the branch end of the Branch kind (the product owns them), the
  // stored values and the angle as after construction, the series "FlatOval".
  template <class Branch>
  void ResetTee() {
    ResetJoints<VFlatOvalMale, Branch, VFlatOvalMale>(joints);
    teeFlag = false;
    bootAngle = 0.0;
    angle = std::numbers::pi / 2;
    setName = MvSeriesFlatOval;
  }
  // What a value constructor stores besides the branch's sizes.
  void StoreValues(double height1, double width1, double l1, double l2, double l3, double branchAngle, bool flag,
                   double storedAngle);
  // The rules of a branch on the side: length1 = the branch's width + two of the collar,
  // length2 = width1 / 2 + the branch length. length3 is the class's.
  void SetSideLengths(double collar, double branchLength);
  // The rules of a branch on the flat side: length1 = the branch's height + two run
  // collars, length2 = height1 / 2 + the branch length, length3 = the branch's width.
  void SetFlatSideLengths();
  // The lateral rules for a branch that wide along the run: length1 = b / sin a + two run
  // collars, length2 = b / (2 tan a) + the branch length + width1 / (2 sin a), length3 =
  // b. A branch along the run (LeavesTheRun false) keeps length1 and length2.
  void SetLateralLengths(double branchWidth);

  void Exchange(ExchangeMap* map) override;

  // The branch: its published and filed measures (in record order), its sizes in the
  // parameter vector, across the run and from the flat sides, its joint's section and
  // place, its size names and its group of the dimension name.
  virtual void AppendBranchFields(std::vector<MvFlatOvalField>& fields) = 0;
  virtual void AppendBranchParams(std::vector<double>& params) const = 0;
  virtual double BranchWidth() const = 0;
  virtual double BranchHeight() const = 0;
  virtual void PlaceBranch(const MvSituation& situation) = 0;
  virtual void AddBranchSize(MvJointSizeMap& map) const = 0;
  virtual void AppendBranchName(MvFlatOvalName& name) = 0;

  // The forms: an angled branch whose lengths and name follow the angle, and a branch on
  // the flat side (along +z, the angle playing no part).
  virtual bool IsLateral() const { return false; }
  virtual bool BranchOnFlatSide() const { return false; }
  // The flange text after a size group: that of the group's own joint.
  void AppendGroupFlange(MvFlatOvalName& name, int joint) { name.Flanges(*this, {joint}); }
  // What a form files and publishes after the tee's own measures (reals only).
  virtual void AppendFormFields(std::vector<MvFlatOvalField>&) {}
  // The group a reduced run end adds to the name before the branch's.
  virtual void AppendReducedEndName(MvFlatOvalName&) {}

 private:
  // The run section, the branch, length1, length2, length3: the first items.
  std::vector<MvFlatOvalField> HeadFields();
  std::vector<MvFlatOvalField> FormFields();
  MvSituation BranchSituation() const;
};
