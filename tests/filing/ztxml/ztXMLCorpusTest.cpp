// Every file of the corpus (the odd inputs the fuzz target starts from) goes through
// all reading and writing paths; none may hang, crash or leave its range.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestSupport.h"
#include "ztXMLExercise.h"

namespace {

TEST(ztXMLCorpus, EveryOddInputParsesWithinItsRange) {
  const std::filesystem::path corpus =
      std::filesystem::path(AERODUX_SOURCE_DIR) / "tests/filing/ztxml/corpus";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string bytes = aerodux::test::ReadFileBytes(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_TRUE(ztxml_exercise::Exercise(bytes.data(), bytes.size()));
    // Every prefix too: a text cut anywhere must fail cleanly.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      EXPECT_TRUE(ztxml_exercise::Exercise(bytes.data(), n));
    }
    ++files;
  }
  EXPECT_GE(files, 10);
}

}  // namespace
