// DXF: arbitrary text read by DXFIN. (Writing is left out: each write waits for the
// disk.)
#include <filesystem>

#include "FuzzSupport.h"
#include "arx/AcDbDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RegisterClasses();
  const std::wstring path = std::filesystem::path(fuzz::ScratchFile(data, size, "input.dxf")).wstring();
  AcDbDatabase db(false);
  db.dxfIn(path.c_str());
  return 0;
}
