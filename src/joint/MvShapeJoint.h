// What the three shape joints share: an embedded dimension of type D, filed after the
// joint's own fields through the filer's dimension item. Not a registered class; its
// instantiations' subclasses (MvCircJoint, MvRectJoint, MvFlatOvalJoint) are.
#pragma once

#include "filing/MvFiler.h"
#include "joint/MvJoint.h"

template <class D, int Spin>
class MvShapeJoint : public MvJoint {
 public:
  void InFields(MvFiler* filer) override {
    MvJoint::InFields(filer);
    filer->ReadItem(&dimension);
  }
  void OutFields(MvFiler* filer) override {
    MvJoint::OutFields(filer);
    filer->WriteItem(dimension);
  }
  MvDimension* GetDimension() override { return &dimension; }
  double GetWidth() override { return dimension.GetWidth(); }

  D dimension;

 protected:
  MvShapeJoint() { spin = Spin; }
};
