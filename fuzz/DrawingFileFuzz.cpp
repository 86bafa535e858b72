// Our drawing file: arbitrary bytes read as a drawing, every product entity's record
// with them; a drawing that opens is written out again. The trailer is set to the
// checksum of the bytes before it, so that mutants reach the records rather than stop
// at the checksum.
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RegisterClasses();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() >= 4) {
    const std::uint32_t crc = acdb_detail::Crc32(std::string_view(bytes).substr(0, bytes.size() - 4));
    std::memcpy(bytes.data() + bytes.size() - 4, &crc, 4);
  }
  AcDbDatabase db(false);
  std::wstring error;
  if (acdb_detail::ReadDrawingBytes(bytes, db, error) == Acad::eOk) {
    std::string written;
    acdb_detail::DrawingFileBytes(db, written, error);
  }
  return 0;
}
