// Inside the host library: the loop every dxfInFields runs over its own groups. take
// is called for each item and gives true when it used the item; the first item it does
// not use is pushed back and ends the loop, as does the end of the object.
#pragma once

#include "arx/AcDbDxfFiler.h"

namespace acdb_detail {

template <class Take>
Acad::ErrorStatus ReadDxfGroups(AcDbDxfFiler* filer, Take take) {
  for (;;) {
    resbuf rb;
    const Acad::ErrorStatus es = filer->readItem(&rb);
    if (es == Acad::eEndOfObject) break;
    if (es != Acad::eOk) return es;
    if (!take(rb)) {
      filer->pushBackItem();
      break;
    }
  }
  return filer->filerStatus();
}

// The text of a text item, never null.
inline const ACHAR* Text(const resbuf& rb) { return rb.resval.rstring != nullptr ? rb.resval.rstring : L""; }

}  // namespace acdb_detail
