// The joints of a product, by joint index: a sorted map from a stable signed index to a
// joint. An index may be reserved without a joint (an empty entry, a null pointer).
//
// Not owning: the joints belong to the list's owner (the product). Only Delete, PurgeAll
// and PurgeAllSoftJoints delete joints; the destructor, SetSize and assignment release
// entries only, so a copy of a list refers to the same joints. Whoever copies a
// product's joints for another product clones them.
#pragma once

#include <map>

class MvJoint;

class MvJointPList {
 public:
  using Entries = std::map<int, MvJoint*>;

  MvJointPList() = default;
  // n empty entries, indices 0 to n-1.
  explicit MvJointPList(int n) { SetSize(n); }
  MvJointPList(const MvJointPList&) = default;
  MvJointPList& operator=(const MvJointPList&) = default;
  MvJointPList(MvJointPList&& other) noexcept;
  MvJointPList& operator=(MvJointPList&& other) noexcept;
  ~MvJointPList();

  // Number of entries, empty ones included.
  int size() const { return static_cast<int>(entries.size()); }
  // Releases every entry (no joint deleted), then adds the empty entries 0 to n-1.
  void SetSize(int n);
  bool Exists(int index) const { return entries.count(index) != 0; }
  // The joint pointer of the entry, to store a joint at an existing index. A missing
  // index answers a spare slot: storing there adds no entry and is a caller's fault
  // (the joint would be lost), caught by an assertion in debug builds.
  MvJoint*& operator[](unsigned int index);
  // The joint at index, or null for an empty or missing entry.
  MvJoint* operator[](unsigned int index) const;
  // Adds joint at the first free index after the first gap (see the source) and answers
  // that index. The list takes no ownership.
  int Insert(MvJoint* joint);
  // Adds joint at index unless an entry exists there (then false, nothing changed).
  bool Insert(MvJoint* joint, int index);
  // Deletes the entry's joint and removes the entry; nothing for a missing index.
  void Delete(int index);
  // Deletes the entry's joint and stores joint there in its place (the list's owner then
  // owns it). False, nothing changed and joint still the caller's, for a missing index.
  bool Replace(int index, MvJoint* joint);
  // Deletes every joint and removes every entry.
  void PurgeAll();
  // Deletes every soft joint and removes its entry; hard joints and empty entries stay.
  void PurgeAllSoftJoints();
  int NumberOfHardJoints() const;
  int NumberOfSoftJoints() const;

  const Entries& GetEntries() const { return entries; }

 private:
  // Debug check that nothing was stored through the spare slot.
  void CheckSpareUnused() const;

  Entries entries;
  MvJoint* spare = nullptr;
};
