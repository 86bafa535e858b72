// Our drawing file: arbitrary bytes read as a drawing, every product entity's record
// with them; a drawing that opens is written out again.
#include <string>

#include "FuzzSupport.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RegisterClasses();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  AcDbDatabase db(false);
  std::wstring error;
  if (acdb_detail::ReadDrawingBytes(bytes, db, error) == Acad::eOk) {
    std::string written;
    acdb_detail::DrawingFileBytes(db, written, error);
  }
  return 0;
}
