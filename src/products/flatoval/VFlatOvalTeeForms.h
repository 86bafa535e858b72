// The two forms a flat-oval tee of either branch family takes on top of its own class,
// as C++ layers between the registered classes:
// - VFlatOvalBootForm: a boot branch, its foot moved along the run by the boot offset
//   (published and filed as "bootOffset" after the tee's own measures), which the two
//   operations after VProduct's flip to the run's start and back;
// - VFlatOvalReducerForm: a reduced run end at joint 2 beyond the run's own end
//   ("width2", "height2", "length4" after all the parent's measures), which keeps the
//   tee from being inserted into a run.
#pragma once

#include <utility>
#include <vector>

#include "catalogue/MvProportionValues.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalBranchRules.h"
#include "products/flatoval/MvFlatOvalRules.h"

template <class Tee>
class VFlatOvalBootForm : public Tee {
 public:
  VFlatOvalBootForm() = default;
  // The parent's value construction, then the joints placed with the boot branch.
  template <class... TeeValues>
  explicit VFlatOvalBootForm(TeeValues... values) : Tee(values...) {
    this->UpdateJointStructure();
  }

  // Whether the branch sits at exactly minus the proportions' boot collar.
  virtual bool IsBootFlipped() { return bootOffset.IsFlipped(); }
  // The offset minus the collar when flipped, else plus it; the joints follow at their
  // next placement.
  virtual void SetFlippedBoot(bool flipped) { bootOffset.SetFlipped(flipped); }
  // The parent's placement, then the branch's foot moved to the boot offset.
  void UpdateJoints() override {
    Tee::UpdateJoints();
    bootOffset.PlaceBranch(this->joints, 1, -this->length2);
  }

  MvFlatOvalBootOffset bootOffset;

 protected:
  void AppendFormFields(std::vector<MvFlatOvalField>& fields) override {
    Tee::AppendFormFields(fields);
    fields.push_back(bootOffset.Field());
  }
};

template <class Tee>
class VFlatOvalReducerForm : public Tee {
 public:
  VFlatOvalReducerForm() = default;
  // The parent's value construction from the values after the reduced section, then the
  // joints placed with the reduced end; length4 stays 0.
  template <class... TeeValues>
  VFlatOvalReducerForm(double height2, double width2, TeeValues... values) : Tee(values...) {
    reducedEnd.section.Set(height2, width2);
    this->UpdateJointStructure();
  }

  // The parent's rules, then length4 from the size steps.
  void SetDefaultData() override {
    Tee::SetDefaultData();
    reducedEnd.SetDefaultLength(this->size1, ReducingAllowance());
  }
  bool IsInsertable() override { return false; }
  // The parent's test, and the run reduced at joint 2.
  bool GeometryOK() override {
    const MvFlatOvalDim& end = reducedEnd.section;
    if (ReducedEndMustBeFlatOval() && !IsFlatOvalSection(end.GetHeight(), end.GetWidth())) return false;
    return Tee::GeometryOK() && reducedEnd.Reduces(this->size1, this->liningAllowance);
  }
  // The parent's, joint 2 ("height2", "width2").
  bool GetJointSizeMap(MvJointSizeMap& map) const override {
    Tee::GetJointSizeMap(map);
    map[2] = {"height2", "width2"};
    return true;
  }
  // The parent's placement, then joint 2 the reduced end.
  void UpdateJoints() override {
    Tee::UpdateJoints();
    reducedEnd.PlaceEnd(this->joints, 2, this->length1 / 2);
  }

  MvFlatOvalReducedEnd reducedEnd;

 protected:
  // What the reducing part adds to half the larger size step: the proportions'
  // reducerTeeLength.
  virtual double ReducingAllowance() const { return FlatOvalProportions().foReducerTeeAddition; }
  // Whether the reduced end must be no round section.
  virtual bool ReducedEndMustBeFlatOval() const { return false; }

  void AppendFormFields(std::vector<MvFlatOvalField>& fields) override {
    Tee::AppendFormFields(fields);
    for (const MvFlatOvalField& field : reducedEnd.Fields()) fields.push_back(field);
  }
  void AppendReducedEndName(MvFlatOvalName& name) override {
    name.Size(reducedEnd.section.GetWidth(), reducedEnd.section.GetHeight()).Flanges(*this, {2});
  }
};
