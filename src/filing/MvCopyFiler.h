// The in-memory carrier of the typed filer: every write appends a typed item holding a
// copy of the value; every read takes the oldest item and hands its value out when it is
// of the kind asked for (53 otherwise, the item dropped, the target unchanged). Values
// pass through unchanged: doubles bit for bit, texts whole with any bytes they hold.
// There is no sticky status. Used as a local object for one copy (Clone, snapshots).
#pragma once

#include "filing/MvFiler.h"

class MvObject;

class MvCopyFiler : public MvFiler {
 public:
  MvCopyFiler() = default;

  MV_FILER_ITEM_OVERRIDES

 private:
  template <class Item, class T>
  MvDef::ErrorStatus Put(T value);
  template <class Item, class T>
  MvDef::ErrorStatus Take(T* target);
};

// Files source's fields out into a fresh copy filer and reads them into target: the field
// copy of MvObject::Clone, which the module installs. An exception of either side passes on.
void MvCopyFields(MvObject& source, MvObject& target);
