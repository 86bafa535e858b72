// Finds the tag texts of the shape's joint at one position of the joint order; a
// position outside the joints leaves both texts empty.
#pragma once

#include <string>

#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomJointLooper.h"

struct MvGeomJointQueryTags : public MvGeomJointLooper,
                              public MvVisitorImpl<MvGeomDataCircJoint>,
                              public MvVisitorImpl<MvGeomDataRectJoint> {
  explicit MvGeomJointQueryTags(int wantedPosition) : wantedPosition(wantedPosition) {}

  using MvGeomJointLooper::Visit;
  bool Visit(const MvGeomDataCircJoint* joint) override { return Count(*joint); }
  bool Visit(const MvGeomDataRectJoint* joint) override { return Count(*joint); }

  int wantedPosition;
  int counter = 0;
  std::string TagDirection;
  std::string TagSoundType;

 private:
  // Takes the joint's tags when it stands at the wanted position; counts it in any case.
  bool Count(const MvGeomDataJointBase& joint);
};
