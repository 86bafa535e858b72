// The developer command AduxDevJoinEnds through cadhost on the sample supply line: a
// product connected at every end is refused before the second prompt, and a cancelled
// pick or a join that finds no way changes nothing in the saved drawing; two parallel
// facing ends are joined by two right-angled bends.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "support/SystemCadhost.h"
#include "support/SystemWorkspace.h"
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

// A join that found no way leaves no undo step: the next UNDO takes back the import.
TEST_F(JoinEndsCadhost, AJoinWithoutAWayLeavesNoUndoStep) {
  const ProcessResult run = Run("ADUXDEVJOINENDS\n0,0,0\n1750,0,0\nUNDO\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("cannot be joined"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Undone: PXIMPORT"), std::string::npos) << run.output;
}

// Two SR 250 straights whose free ends face each other on parallel axes 1000 apart, the
// first's at the origin facing +x, the second's at (2000,1000) facing -x: the right-angled
// pair comes first among the two-bend solutions, square across at the first end.
TEST_F(JoinEndsCadhost, ParallelFacingEndsAreJoinedByTwoRightAngledBends) {
  const std::filesystem::path drawing = dir / "ends.drw";
  std::vector<std::string> handles;
  {
    aerodux::test::SystemWorkspace workspace(aerodux::test::SampleInstallDir());
    MvProduct* first = workspace.NewProduct("VCircStraight", {{"diameter", 250}}).release();
    MvProduct* second = workspace.NewProduct("VCircStraight", {{"diameter", 250}}).release();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetLength(1000);
    second->SetLength(1000);
    aerodux::test::PutJoint(first, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    aerodux::test::PutJoint(second, 0, AcGePoint3d(2000, 1000, 0), -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
    handles = aerodux::test::WriteProductDrawing(drawing, {first, second});
  }
  ASSERT_EQ(handles.size(), 2u);
  WriteFileBytes(dir / "run.scr", "ADUXDEVJOINENDS\n-100,0,0\n2100,1000,0\nSAVE " + Path("joined.drw") + "\nQUIT\n");
  const ProcessResult run =
      RunProcess(BinPath("cadhost"), {"--drawing", drawing.string(), "--script", (dir / "run.scr").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> bends;
  for (const aerodux::test::SavedProduct& product : aerodux::test::ReadSavedProducts(dir / "joined.drw")) {
    if (product.className != "VCircBend") continue;
    bends.push_back(product.productCode);
    // Square across at the first end (corners at x 0), not halfway along (x 1500).
    for (const AcGePoint3d& joint : product.jointPositions) EXPECT_LT(std::abs(joint.x), 500) << joint.x;
  }
  EXPECT_EQ(bends, (std::vector<std::string>{"AXB90 250", "AXB90 250"})) << run.output;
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
