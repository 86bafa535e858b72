/*
 * Keeps joints in a sorted map whose keys stay fixed while other entries come and go. Adding and
 * looking up only handle pointers, whereas the deleting methods also destroy the joints. Writing
 * through the non-const subscript needs an entry made beforehand by SetSize or Insert; otherwise
 * the pointer lands in the spare slot, which is checked at the next miss and at destruction.
 */
#include "joint/MvJointPList.h"

#include <cassert>
#include <utility>

#include "joint/MvJoint.h"

MvJointPList::MvJointPList(MvJointPList&& other) noexcept
    : entries(std::move(other.entries)), spare(other.spare) {
  // A moved-from map has unspecified contents; clearing it leaves the source with no entries to
  // the joints now listed here.
  other.entries.clear();
}

MvJointPList& MvJointPList::operator=(MvJointPList&& other) noexcept {
  if (this != &other) {
    entries = std::move(other.entries);
    other.entries.clear();
    spare = other.spare;
  }
  return *this;
}

MvJointPList::~MvJointPList() { CheckSpareUnused(); }

void MvJointPList::CheckSpareUnused() const {
  // A joint stored at a missing index has no entry and nobody would delete it.
  assert(spare == nullptr && "joint stored at an index the list does not have");
}

void MvJointPList::SetSize(int n) {
  entries.clear();
  // Indices ascend, so the end is the right hint for each insertion.
  for (int i = 0; i < n; ++i) entries.emplace_hint(entries.end(), i, nullptr);
}

MvJoint*& MvJointPList::operator[](unsigned int index) {
  const auto found = entries.find(static_cast<int>(index));
  if (found != entries.end()) return found->second;
  // Checked before the slot is reset, so a joint stored through an earlier miss is noticed rather
  // than overwritten.
  CheckSpareUnused();
  spare = nullptr;
  return spare;
}

MvJoint* MvJointPList::operator[](unsigned int index) const {
  const auto found = entries.find(static_cast<int>(index));
  return found != entries.end() ? found->second : nullptr;
}

int MvJointPList::Insert(MvJoint* joint) {
  // The first index below the first gap, else one past the last index; connections
  // name joints by index, so existing indices never move.
  int previous = 0;
  // Stays 0 for an empty list. Indices 0, 1, 4 give 3, just below the entry after the gap; 0, 1, 2
  // give 3, one past the end; 1, 2 also give 3, as a missing 0 alone is no gap.
  int result = 0;
  for (const auto& [index, entryJoint] : entries) {
    if (index - previous > 1) {
      result = index - 1;
      break;
    }
    previous = index;
    result = index + 1;
  }
  entries.emplace(result, joint);
  return result;
}

bool MvJointPList::Insert(MvJoint* joint, int index) {
  // An existing entry, even an empty one, blocks the insertion; joint then stays with the caller.
  return entries.emplace(index, joint).second;
}

void MvJointPList::Delete(int index) {
  const auto found = entries.find(index);
  if (found == entries.end()) return;
  delete found->second;
  entries.erase(found);
}

bool MvJointPList::Replace(int index, MvJoint* joint) {
  const auto found = entries.find(index);
  if (found == entries.end()) return false;
  // The old joint is destroyed first, so joint must be a different object.
  delete found->second;
  found->second = joint;
  return true;
}

void MvJointPList::PurgeAll() {
  for (auto& [index, joint] : entries) delete joint;
  entries.clear();
}

void MvJointPList::PurgeAllSoftJoints() {
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second && !it->second->IsHard()) {
      delete it->second;
      // Erasing invalidates the iterator, so the walk goes on from the one erase returns.
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

int MvJointPList::NumberOfHardJoints() const {
  int count = 0;
  // Empty entries count as neither hard nor soft, so the two counts can add up to less than
  // size().
  for (const auto& [index, joint] : entries) count += joint && joint->IsHard();
  return count;
}

int MvJointPList::NumberOfSoftJoints() const {
  int count = 0;
  for (const auto& [index, joint] : entries) count += joint && !joint->IsHard();
  return count;
}
