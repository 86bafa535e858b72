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
