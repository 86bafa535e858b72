// Inside the host library: the loop every dxfInFields runs over its own groups. take
// is called for each item and gives true when it used the item. An item it does not use
// is kept by a filer that keeps groups (the object writes it back where it stood); a
// subclass marker it does not use, or any such item of another filer, is pushed back and
// ends the loop, as does the end of the object.
#pragma once

#include "arx/AcDbDxfTextFiler.h"

namespace acdb_detail {

// Keeps the item the filer gave last as a group the object does not model (true); false
// for a filer that keeps none.
inline bool KeepLastItem(AcDbDxfFiler* filer) {
  auto* reader = AcDbDxfTextReader::cast(filer);
  return reader != nullptr && reader->keepLastItem();
}

template <class Take>
Acad::ErrorStatus ReadDxfGroups(AcDbDxfFiler* filer, Take take) {
  for (;;) {
    resbuf rb;
    const Acad::ErrorStatus es = filer->readItem(&rb);
    if (es == Acad::eEndOfObject) break;
    if (es != Acad::eOk) return es;
    if (!take(rb)) {
      if (rb.restype != AcDb::kDxfSubclass && KeepLastItem(filer)) continue;
      filer->pushBackItem();
      break;
    }
  }
  return filer->filerStatus();
}

// The text of a text item, never null.
inline const ACHAR* Text(const resbuf& rb) { return rb.resval.rstring != nullptr ? rb.resval.rstring : L""; }

}  // namespace acdb_detail
