// Product entities edited and listed through cadhost: MOVE, GRIPMOVE and ROTATE with
// their undo, the grips with their tool tips, and the listing as the user sees it.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::RunProcess;
using aerodux::test::ScopedEnv;

namespace {

aerodux::test::ProcessResult RunHost(const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--module", BinPath("libcadhost_test_products.so"), "-c", commands});
}

// The listing's lines of the product, from the heading to the last line before the
// host's count.
std::string ProductBlock(const std::string& output) {
  const size_t start = output.find("\n    MERVIK CLASS ");
  const size_t end = output.find("\n1 entities listed", start);
  if (start == std::string::npos || end == std::string::npos) return std::string();
  return output.substr(start, end - start);
}

TEST(EntityInCadhost, MoveGripMoveAndRotateAreUndone) {
  const auto run = RunHost(
      "DUCT; 100,0,0; -; MOVE; 100,0,0; ; 0,0,0; 50,0,0; GRIPMOVE; 150,0,0; 0; 0,10,0; "
      "ROTATE; 150,10,0; ; 0,0,0; 90; LIST; UNDO; UNDO; UNDO; LIST; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const size_t turned = run.output.find("Position: X=     -10.00, Y=     150.00, Z=       0.00 ");
  const size_t back = run.output.find("Position: X=     100.00, Y=       0.00, Z=       0.00 ");
  EXPECT_NE(turned, std::string::npos) << run.output;
  EXPECT_NE(back, std::string::npos) << run.output;
  EXPECT_LT(turned, back);
  EXPECT_NE(run.output.find("\nGrip 0 moved by 0,10,0\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Undone: ROTATE\n"), std::string::npos);
  EXPECT_NE(run.output.find("Undone: GRIPMOVE\n"), std::string::npos);
  EXPECT_NE(run.output.find("Undone: MOVE\n"), std::string::npos);
}

TEST(EntityInCadhost, AnObjectSnapOverrideSnapsTheNextPoint) {
  // The base point typed beside the duct's joints snaps onto them: the move is exactly
  // 100 along x.
  const auto run = RunHost("DUCT; 100,0,0; -; MOVE; 100,0,0; ; _endp; 103,2,0; 200,0,0; LIST; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Position: X=     200.00, Y=       0.00, Z=       0.00 "), std::string::npos)
      << run.output;
}

TEST(EntityInCadhost, GripsAreListedWithTheToolTipOfEach) {
  const auto run = RunHost("DUCT; 100,0,0; -; GRIPS; 100,0,0; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The centre and joints 0 and 1 lie at the origin of the test duct, its soft joint 2
  // 50 along y; a grip at a hard joint is named by that joint.
  EXPECT_NE(run.output.find("\nGrip 0: 100.0000,0.0000,0.0000 CircFemale  0 < TestDuct \n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\nGrip 3: 100.0000,50.0000,0.0000 TestDuct \n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n4 grip(s)\n"), std::string::npos);
}

TEST(EntityInCadhost, AVentilationProductIsListedLineByLine) {
  ScopedEnv env("AERODUX", std::nullopt);
  const auto run = RunHost("DUCT; 1234.5,-20.125,3; -; LIST; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("MV_HVAC_ENTITY  Layer: \"0\"\n  Space: Model space\n  Handle = "), std::string::npos)
      << run.output;
  const std::string expected =
      "\n    MERVIK CLASS TestDuct"
      "\n    =================================="
      "\n     System name: KX1"
      "\n     System type: Unknown"
      "\n        Material: Galvanized"
      "\n    DesignStatus: New"
      "\n DimensionStatus: Unlocked"
      "\n        Supplier: MERVIK"
      "\n             Set: "
      "\n     Description: "
      "\n    Product code: "
      "\n  Article number: "
      "\n        Position: X=    1234.50, Y=     -20.13, Z=       3.00 "
      "\n       Elevation: Top=     3.00,           Bottom=       3.00";
  EXPECT_EQ(ProductBlock(run.output), expected) << run.output;
}

TEST(EntityInCadhost, TheDebuggingKeyAddsTheInternalData) {
  ScopedEnv env("AERODUX", "LMSQAXHINRTFEIS");
  const auto run = RunHost("DUCT; 0,0,0; -; DUCT; 1000,0,0; L; LIST; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\n    Debug class name: TestDuct"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n     Endpoint(s): X=       0.00, Y=       0.00, Z=       0.00  "), std::string::npos);
  EXPECT_NE(run.output.find("\n\n      Parameters:\n      ===========\n      diameter: 125\n      length: 1000\nConnections"),
            std::string::npos)
      << run.output;
  // The connection line is code page 1252 text: "på" reaches the screen as UTF-8.
  EXPECT_NE(run.output.find("\nJointIndex 1 kopplad till jointIndex 0 p\xC3\xA5 "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n Piecelabel: P1"), std::string::npos);
  EXPECT_NE(run.output.find("\n ProductNumber: -294967296"), std::string::npos);
}

}  // namespace
