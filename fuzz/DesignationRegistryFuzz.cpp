// The designation registry: arbitrary bytes read as the registry, looked up and sorted
// by every field. (Writing is left out: each write waits for the disk.)
#include "FuzzSupport.h"
#include "product/MvLittFiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RegisterClasses();
  MvLittFiler registry(fuzz::ScratchFile(data, size, "litt.bin"));
  std::string found;
  registry.FindLittera("VCircBend", "MERVIK", "BEND", MvDef::eSupply, found);
  registry.FindLittera("VCircDiffusorCirc", "MERVIK", "DIFFUSOR", "D125", MvDef::eExhaust, found);
  for (int field = 0; field < 8; ++field) registry.Sort(field);
  return 0;
}
