// The project file: arbitrary bytes read into project settings. (Writing is left out:
// each write waits for the disk.)
#include "FuzzSupport.h"
#include "settings/MvProjectSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RegisterClasses();
  const std::string path = fuzz::ScratchFile(data, size, "Aerodux.qpf");
  MvProjectSettings settings;
  settings.ReadFileData(path);
  return 0;
}
