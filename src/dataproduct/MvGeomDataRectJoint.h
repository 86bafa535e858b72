// A marker of the shape tree: a rectangular connection end of Height and Width.
#pragma once

#include "dataproduct/MvGeomDataJointBase.h"

class MvGeomDataRectJoint : public MvGeomDataJointBase {
  MV_DECLARE_CLASS(MvGeomDataRectJoint)

  MvGeomDataRectJoint() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataRectJoint* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  // Makes the product's joint of this end (see the source); always true.
  bool CreateJoints(MvJointPList* joints) override;

  double Height = 0.0;
  double Width = 0.0;
};
