// The catalogue file products.qpd: arbitrary bytes read into a catalogue. (Writing is
// left out: each write waits for the disk.)
#include "FuzzSupport.h"
#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RegisterClasses();
  const std::string path = fuzz::ScratchFile(data, size, "products.qpd");
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  builder.ReadFile(path);
  return 0;
}
