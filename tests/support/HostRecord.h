// A product's record as the host's DWG filer writes it, after the class name when one is
// given (the layout the product interface reads), for comparing products field by field.
#pragma once

#include <string>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "product/MvProduct.h"

namespace aerodux::test {

inline std::string RecordBytes(MvProduct* product, const ACHAR* className = nullptr) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  if (className != nullptr) out.writeString(className);
  MvAcDwgFiler adapter(&out);
  product->OutFields(&adapter);
  return out.bytes();
}

}  // namespace aerodux::test
