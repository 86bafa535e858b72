// Rooms in cadhost with the module loaded: a drawing with two rooms saved twice alike,
// plotted with their outlines and names, written as DXF that an outside reader audits,
// and their grips listed and dragged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SpaceTestSupport.h"
#include "support/DamagedRecords.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;

// Each test works on a temporary drawing of its own and drives a separate cadhost process on it.
// SetUp builds the rooms in memory and saves them, so the test and the process share just the file
// and the handle of the rectangular room.
class SpaceInCadhost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { space_test::RegisterSpace(); }
  void SetUp() override {
    AcDbDatabase db;
    // The handle is kept, not the object id: db ends with SetUp, while the handle still names this
    // room in the saved file.
    office = space_test::AppendRoom(db, space_test::NewRoom({{100, 100}, {400, 100}, {400, 300}, {100, 300}}, "Office"))
                 .handle();
    space_test::AppendRoom(db, space_test::NewRoom({{500, 100}, {800, 100}, {650, 300}}, "Store"));
    // A fatal failure in SetUp keeps the test body from running, so no test starts cadhost on a
    // drawing that was not written.
    ASSERT_EQ(db.saveAs(drawing.wstring().c_str()), Acad::eOk);
  }
  // Commands and the answers to their prompts go in one string, parted by semicolons, and the
  // tests end it with QUIT.
  aerodux::test::ProcessResult Run(const std::string& commands) {
    return RunProcess(BinPath("cadhost"), {"--drawing", drawing.string(), "-c", commands});
  }

  // Has to stay above drawing, whose initializer uses it: members are initialized in the order of
  // their declaration.
  aerodux::test::TempDir dir;
  std::filesystem::path drawing = dir / "rooms.drw";
  AcDbHandle office;
};

TEST_F(SpaceInCadhost, ExplodeGivesTheLinesAndTheNameARoomDraws) {
  const std::string dxf = (dir / "exploded.dxf").string();
  const std::string handle = ToNarrowString(office.text());
  const auto run = Run("EXPLODE " + handle + "; DXFOUT " + dxf + "; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Four edges at each of the four heights, and the name.
  EXPECT_NE(run.output.find("Exploded " + handle + " into 17 entities"), std::string::npos) << run.output;
  // The audit counts what the DXF holds. Sixteen lines are the rectangle alone, 4 edges at 4
  // heights; the triangle, had it been exploded too, would add 3 at each height, 12 more. The line
  // end in the searched text keeps 16 from matching 160.
  const auto audit =
      RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", dxf});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("lines 16\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("texts 1\n"), std::string::npos) << audit.output;
}

TEST_F(SpaceInCadhost, SavingTwiceGivesTheSameFile) {
  const std::string first = (dir / "first.drw").string(), second = (dir / "second.drw").string();
  // The first copy is opened again before the second save, so the second is written from what was
  // read back, not from the objects behind the first.
  const auto run = Run("SAVE " + first + "; OPEN " + first + "; SAVE " + second + "; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
  // Two empty results would be equal as well, so the comparison above counts only together with
  // this check.
  EXPECT_FALSE(ReadFileBytes(first).empty());
}

// A room whose default property's name was damaged (the checksum made right) opens and
// goes out again byte for byte: it is kept unread, not given the default it seems to lack.
TEST_F(SpaceInCadhost, ADamagedRoomIsSavedAsItWasRead) {
  const std::string image = ReadFileBytes(drawing);
  const aerodux::test::ImageRecord room = aerodux::test::FirstRecordOf(image, L"MvAcSpace");
  ASSERT_NE(room.handle, 0u);
  const std::filesystem::path damaged = dir / "damaged.drw";
  // One bit is flipped, found through the UTF-16 text of the property name.
  aerodux::test::WriteFileBytes(
      damaged, aerodux::test::WithFlippedBits(image, room, {aerodux::test::ItemBit(room, aerodux::test::Utf16("Temperature"), 0, 0)}));
  const std::string saved = (dir / "saved.drw").string();
  // Run is not used here, because it would start cadhost on the undamaged drawing.
  const auto run = RunProcess(BinPath("cadhost"), {"-c", "OPEN " + damaged.string() + "; SAVE " + saved + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Compared with the damaged bytes, not with image, so a name put right on the way would fail
  // too.
  EXPECT_EQ(ReadFileBytes(saved), ReadFileBytes(damaged));
}

TEST_F(SpaceInCadhost, APlotShowsTheOutlinesAndTheNames) {
  const std::string svg = (dir / "rooms.svg").string();
  const auto run = Run("PLOT " + svg + "; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string plot = ReadFileBytes(svg);
  // The angle brackets ask for the name as the whole text of an element, not as a part of some
  // longer text.
  EXPECT_NE(plot.find(">Office<"), std::string::npos) << plot;
  EXPECT_NE(plot.find(">Store<"), std::string::npos);
  size_t strokes = 0;
  // The prefix matches both polyline and polygon elements, and each search starts one past the
  // last hit.
  for (size_t at = plot.find("<poly"); at != std::string::npos; at = plot.find("<poly", at + 1)) ++strokes;
  // Two rooms with four outlines give 8; a plot may hold further ones.
  EXPECT_GE(strokes, 8u) << "four outlines of each room";
}

TEST_F(SpaceInCadhost, DxfOutPassesTheAudit) {
  const std::string dxf = (dir / "rooms.dxf").string();
  const auto run = Run("DXFOUT " + dxf + "; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto audit =
      RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", dxf});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
  // A file without any room could also be free of errors, so the room's class has to turn up in
  // the report.
  EXPECT_NE(audit.output.find("MVACSPACE"), std::string::npos) << audit.output;
}

TEST_F(SpaceInCadhost, GripsAreListedAndAnEdgeGripMovesItsTwoVertices) {
  // The point 100,200 lies on the rectangle's left edge, before and after the move, so both GRIPS
  // find the same room. GRIPMOVE takes the point, then grip number 1, then the displacement.
  const auto run = Run("GRIPS; 100,200; GRIPMOVE; 100,200; 1; 0,-50; GRIPS; 100,200; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The prompt of GRIPMOVE parts the listing before the move from the one after it.
  const size_t moved = run.output.find("\nGrip number: ");
  ASSERT_NE(moved, std::string::npos) << run.output;
  const std::string before = run.output.substr(0, moved), after = run.output.substr(moved);
  // Four vertices, four edge middles and one location make 9. Vertices have the even numbers and
  // edges the odd ones: grip 1 is the middle of 100,100 and 400,100, thus 250,100.
  EXPECT_NE(before.find("\n9 grip(s)\n"), std::string::npos) << before;
  EXPECT_NE(before.find("Grip 0: 100.0000,100.0000,0.0000 Vertex"), std::string::npos) << before;
  EXPECT_NE(before.find("Grip 1: 250.0000,100.0000,0.0000 Edge"), std::string::npos) << before;
  EXPECT_NE(before.find("Grip 8: 250.0000,200.0000,0.0000 Location"), std::string::npos) << before;
  // Both ends of the lower edge go from y 100 to 50, while the vertex at 400,300 stays, so the
  // edge moved and not the whole room.
  EXPECT_NE(after.find("Grip 0: 100.0000,50.0000,0.0000 Vertex"), std::string::npos) << after;
  EXPECT_NE(after.find("Grip 2: 400.0000,50.0000,0.0000 Vertex"), std::string::npos) << after;
  EXPECT_NE(after.find("Grip 4: 400.0000,300.0000,0.0000 Vertex"), std::string::npos) << after;
}

}  // namespace
