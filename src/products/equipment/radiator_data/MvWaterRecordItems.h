// The items of the radiator and coil records inside a product record: points and
// directions as three doubles x, y, z, and counted lists. Every read goes through
// MvRecordRead, so a failed item or a negative count refuses the product record.
#pragma once

#include <vector>

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"

namespace MvWaterRecord {

// A point or a direction: x, y, z as three double items.
template <class XYZ>
void WriteXYZ(MvFiler* filer, const XYZ& value) {
  filer->WriteItem(value.x);
  filer->WriteItem(value.y);
  filer->WriteItem(value.z);
}

template <class XYZ>
void ReadXYZ(MvFiler* filer, XYZ& value) {
  MvRecordRead::Read(filer, &value.x);
  MvRecordRead::Read(filer, &value.y);
  MvRecordRead::Read(filer, &value.z);
}

// A list as its count (a 32-bit int), then each entry by writeOne.
template <class T, class WriteOne>
void WriteList(MvFiler* filer, const std::vector<T>& items, WriteOne writeOne) {
  filer->WriteItem(static_cast<int>(items.size()));
  for (const T& item : items) writeOne(filer, item);
}

// The list read anew: emptied, then one default entry per counted item, filled by
// readOne. The list grows only as items arrive, so a count beyond what the record
// holds fails at its first missing item rather than reserving room for it.
template <class T, class ReadOne>
void ReadList(MvFiler* filer, std::vector<T>& items, ReadOne readOne) {
  items.clear();
  for (int count = MvRecordRead::ReadCount(filer); count > 0; --count) readOne(filer, items.emplace_back());
}

}  // namespace MvWaterRecord
