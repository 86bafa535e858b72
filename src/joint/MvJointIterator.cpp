/*
 * Steps a map iterator through the list's entries; in hard-only mode each move ends in SkipSoft,
 * which carries it past soft joints.
 */
#include "joint/MvJointIterator.h"

#include "joint/MvJoint.h"

MvJointIterator::MvJointIterator(const MvJointPList* list, bool hardOnly)
    : list(list), position(list->GetEntries().begin()), hardOnly(hardOnly) {
  First();
}

void MvJointIterator::First() {
  position = list->GetEntries().begin();
  SkipSoft();
}

MvJointIterator MvJointIterator::operator++(int) {
  if (!Done()) {
    ++position;
    SkipSoft();
  }
  return *this;
}

bool MvJointIterator::Find(int index) {
  // May land on a soft joint even in hard-only mode; the next step filters again.
  position = list->GetEntries().find(index);
  return !Done();
}

int MvJointIterator::Size() const {
  if (!hardOnly) return list->size();
  int count = 0;
  // Empty entries count here, unlike in NumberOfHardJoints, because the walk visits them.
  for (const auto& [index, joint] : list->GetEntries()) count += !joint || joint->IsHard();
  return count;
}

void MvJointIterator::SkipSoft() {
  if (!hardOnly) return;
  while (!Done() && position->second && !position->second->IsHard()) ++position;
}
