// The developer command AduxDevJoinEnds through cadhost on the sample supply line: a
// product connected at every end is refused before the second prompt, and a cancelled
// pick or a join that finds no way changes nothing in the saved drawing.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ProcessResult;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

class JoinEndsCadhost : public ::testing::Test {
 protected:
  // The supply line imported, then the lines given (commands and their answers).
  ProcessResult Run(const std::string& lines) {
    WriteFileBytes(dir / "run.scr", "PXIMPORT " + std::string(AERODUX_DATA_DIR) +
                                        "/projects/SupplyLine.json\n" + lines + "QUIT\n");
    return RunProcess(BinPath("cadhost"), {"--script", (dir / "run.scr").string()});
  }
  std::string Saved(const char* name) { return ReadFileBytes(dir / name); }
  std::string Path(const char* name) { return (dir / name).string(); }

  TempDir dir;
};

TEST_F(JoinEndsCadhost, AProductConnectedAtEveryEndIsRefusedBeforeTheSecondPrompt) {
  // Both gaps joined, the flow point's one end is taken.
  const ProcessResult run = Run(
      "ADUXDEVJOINENDS\n600,0,0\n1450,0,0\nADUXDEVJOINENDS\n1750,0,0\n2550,0,0\nADUXDEVJOINENDS\n2550,0,0\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::size_t last = run.output.rfind("Select first object...");
  ASSERT_NE(last, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nObject is connected in all edges", last), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Select second object", last), std::string::npos) << run.output;
}

TEST_F(JoinEndsCadhost, ACancelledPickOrAJoinWithoutAWayChangesNothing) {
  // An empty first answer; then the silencer's free inlet and the damper's outlet, which
  // face away from each other along one line.
  const ProcessResult run = Run("SAVE " + Path("before.drw") + "\nADUXDEVJOINENDS\n\nSAVE " + Path("cancelled.drw") +
                                "\nADUXDEVJOINENDS\n0,0,0\n1750,0,0\nSAVE " + Path("failed.drw") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Select second object"), std::string::npos) << "both picks were taken\n" << run.output;
  const std::string before = Saved("before.drw");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(Saved("cancelled.drw"), before);
  EXPECT_EQ(Saved("failed.drw"), before);
}

// What each run of the command made, or why it made nothing, is one line after its picks.
TEST_F(JoinEndsCadhost, EachRunSaysWhatItMadeOrWhyNothing) {
  const struct {
    const char* picks;
    const char* said;
  } rows[] = {
      {"5000,5000\n", "\nNo product was picked; nothing is joined\n"},
      {"\n", "\nNo product was picked; nothing is joined\n"},
      {"600,0,0\n600,0,0\n", "\nBoth picks are at one end; pick the two ends to join\n"},
      {"0,0,0\n1750,0,0\n", "\nThe two ends cannot be joined: no fittings found a way between them\n"},
      {"600,0,0\n1450,0,0\n", "\nJoined the two ends with 1 product: SR160 850 mm long (handle "},
      {"1750,0,0\n2550,0,0\n", "\nJoined the two ends with 1 product: SR160 800 mm long (handle "},
  };
  for (const auto& row : rows) {
    const ProcessResult run = Run(std::string("ZOOM Extents\nADUXDEVJOINENDS\n") + row.picks);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(row.said), std::string::npos) << row.picks << "\n" << run.output;
  }
}

}  // namespace
