// A marker of the shape tree: a circular connection end of diameter Dimension; a
// Connection of "Female" makes a female end, any other text a male one.
#pragma once

#include <string>

#include "dataproduct/MvGeomDataJointBase.h"

class MvGeomDataCircJoint : public MvGeomDataJointBase {
  MV_DECLARE_CLASS(MvGeomDataCircJoint)

  MvGeomDataCircJoint() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataCircJoint* Copy() const override;
  // "Connection" is never evaluated.
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  // Makes the product's joint of this end (see the source); always true.
  bool CreateJoints(MvJointPList* joints) override;

  double Dimension = 0.0;
  std::string Connection;
};
