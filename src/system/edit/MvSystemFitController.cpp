#include "system/edit/MvSystemFitController.h"

#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"

namespace {

// Misfits of sections and of direction; joints apart are never excused.
bool IsMisfit(const MvErrorLogEntry& entry) {
  return entry.kind == MvErrorLogEntry::kSectionMisfit || entry.kind == MvErrorLogEntry::kNotFacing;
}

}  // namespace

MvSystemFitController::MvSystemFitController(MvProductTable* table) {
  MvErrorLog log;
  MvSystemResolver::HasCorrectFit(table, &log, nullptr);
  for (const MvErrorLogEntry& entry : log) {
    if (!IsMisfit(entry)) continue;
    misfitEnds.emplace(entry.productId, entry.jointIndex);
    misfitEnds.emplace(entry.otherProductId, entry.otherJointIndex);
  }
}

bool MvSystemFitController::HasCorrectFit(MvProductTable* table) const {
  MvErrorLog log;
  // Only the findings count: an old misfit makes the walk answer false too.
  MvSystemResolver::HasCorrectFit(table, &log, nullptr);
  for (const MvErrorLogEntry& entry : log) {
    if (!IsMisfit(entry)) return false;
    if (!misfitEnds.contains({entry.productId, entry.jointIndex}) &&
        !misfitEnds.contains({entry.otherProductId, entry.otherJointIndex}))
      return false;
  }
  return true;
}
