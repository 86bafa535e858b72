// Reading the items of a product's record: every item must read, and a record that
// fails part-way is refused as a whole (MvDef::eRecordRefused is thrown).
#pragma once

#include "filing/MvDef.h"
#include "filing/MvFiler.h"

namespace MvRecordRead {

// Reads one item; throws MvDef::eRecordRefused when it cannot be read.
template <class T>
void Read(MvFiler* filer, T* value) {
  if (filer->ReadItem(value) != MvDef::eOk) throw MvDef::eRecordRefused;
}

// A count read from the record; a negative count is impossible and refuses the record.
inline int ReadCount(MvFiler* filer) {
  int count = 0;
  Read(filer, &count);
  if (count < 0) throw MvDef::eRecordRefused;
  return count;
}

}  // namespace MvRecordRead
