// An object's state for comparing it byte for byte: its DWG fields and its erased mark.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbObject.h"

namespace aerodux::test {

inline std::string ObjectBytes(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead, true), Acad::eOk);
  if (obj == nullptr) return {};
  AcDbDwgByteFiler out(AcDb::kFileFiler, id.database());
  obj->dwgOutFields(&out);
  const bool erased = obj->isErased();
  obj->close();
  return out.bytes() + (erased ? "erased" : "");
}

}  // namespace aerodux::test
