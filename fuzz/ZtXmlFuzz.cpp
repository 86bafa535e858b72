// Feeds arbitrary bytes through every reading and writing path of the ztXML library.
// The sanitizers catch reads outside the range; libFuzzer's timeout catches a parse that
// makes no progress.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ztXMLExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!ztxml_exercise::Exercise(reinterpret_cast<const char*>(data), size)) std::abort();
  return 0;
}
