// The developer command AduxDevPartQueries through cadhost: its queries only read, so the
// drawing saved after it is the one saved before, byte for byte (no dictionary of text
// controllers is made by looking for them).
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

TEST(PartQueriesCadhost, TheQueriesChangeNothingThatSaveWrites) {
  TempDir dir;
  const std::string before = (dir / "before.drw").string();
  const std::string after = (dir / "after.drw").string();
  WriteFileBytes(dir / "run.scr", "PXIMPORT " + std::string(AERODUX_DATA_DIR) +
                                      "/projects/SupplyLine.json\nZOOM Extents\nSAVE " + before +
                                      "\nADUXDEVPARTQUERIES\n600,0,0\nSAVE " + after + "\nQUIT\n");
  const auto run = RunProcess(BinPath("cadhost"), {"--script", (dir / "run.scr").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("Select object..600,0,0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(": diameter: no number; Count(/Part/TextItem) = 0; text item handles: none\n"),
            std::string::npos)
      << run.output;
  const std::string saved = ReadFileBytes(before);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(ReadFileBytes(after), saved);
}

// A pick that finds no product says that nothing is queried.
TEST(PartQueriesCadhost, APickOfNoProductSaysSo) {
  const auto run = RunProcess(BinPath("cadhost"), {"-c", "ADUXDEVPARTQUERIES; 0,0,0; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\nNo product was picked; nothing is queried\n"), std::string::npos) << run.output;
}
