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

}  // namespace
