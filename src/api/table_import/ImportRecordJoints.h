// The hard joints of an import record, which every creator reads in ascending index.
#pragma once

#include <vector>

#include "api/table_import/MvImportRecord.h"
#include "joint/MvJoint.h"

struct ImportJoint {
  int index;
  MvJoint* joint;  // the record's
};

// The record's hard joints in ascending index; soft joints and empty entries are left
// out.
inline std::vector<ImportJoint> HardJoints(const MvImportRecord& record) {
  std::vector<ImportJoint> hard;
  for (const auto& [index, joint] : record.joints.GetEntries()) {
    if (joint != nullptr && joint->IsHard()) hard.push_back({index, joint});
  }
  return hard;
}

// Maps the first two hard joints to product joints 0 and 1, as every two-ended product
// takes them.
inline void MapFirstTwoJoints(MvImportRecord& record, const std::vector<ImportJoint>& hard) {
  record.MapJoint(hard[0].index, 0);
  record.MapJoint(hard[1].index, 1);
}
