// The joints of a two-dimensional symbol as a record of their own (MvXMLListRecord).
#pragma once

#include "dataproduct/MvXMLJoint.h"
#include "dataproduct/MvXMLListRecord.h"

class MvXMLJoints : public MvXMLListRecord<MvXMLJoint> {
  MV_DECLARE_CLASS(MvXMLJoints)

  MvXMLJoints() = default;
};
