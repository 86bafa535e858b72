// Product records: arbitrary bytes as the items of a product entity's record in the
// drawing (the host's part, then the product record); an entity that reads writes its
// record again, a kept record included.
#include <string>

#include "FuzzSupport.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "host/MvAcEntity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RegisterClasses();
  AcDbDatabase db;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, bytes);
  MvAcEntity entity;
  if (entity.dwgInFields(&in) == Acad::eOk) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, &db);
    entity.dwgOutFields(&out);
  }
  return 0;
}
