// Walks a joint list in index order, over every entry or, in hard-only mode, skipping
// soft joints (empty entries are visited in both modes). The list must outlive the
// iterator; removing the entry the iterator stands on invalidates it.
#pragma once

#include "joint/MvJointPList.h"

class MvJointIterator {
 public:
  // Positions on the first entry (First).
  MvJointIterator(const MvJointPList* list, bool hardOnly);

  void First();
  // Moves on unless done; answers a copy in the new position.
  MvJointIterator operator++(int);
  bool Done() const { return position == list->GetEntries().end(); }
  // Index and joint (null for an empty entry) of the current entry; not when Done.
  int Index() const { return position->first; }
  MvJoint* Joint() const { return position->second; }
  // Positions on the entry with that index (ignoring the hard-only filter), or on the
  // end and false.
  bool Find(int index);
  // Entries a fresh walk in this mode visits.
  int Size() const;

 private:
  void SkipSoft();

  const MvJointPList* list;
  MvJointPList::Entries::const_iterator position;
  bool hardOnly;
};
