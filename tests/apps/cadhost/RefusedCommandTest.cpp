// Commands that fail after they began to change the drawing, and readers pointed at what
// is no file: each says why in words, and the drawing saved after it is the one saved
// before, byte for byte but the handle seed.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "TestMarker.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbLine.h"
#include "arx/AcRxClass.h"
#include "room_text/MvAcSpace.h"
#include "support/BlockRecords.h"
#include "support/DamagedRecords.h"
#include "support/DrawingSeed.h"
#include "support/ProductEntities.h"
#include "support/TargetKinds.h"
#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WithoutHandleSeed;
using aerodux::test::WriteFileBytes;

namespace {

std::string SampleDrawing() { return BinPath("../data/Samples/DuctRun.drw"); }

std::string HandleText(const AcDbObjectId& id) {
  const std::wstring text = id.handle().text();
  return std::string(text.begin(), text.end());
}

using aerodux::test::AppendTo;

// A project of two flow points, the first with a diameter no product can have.
std::string ProjectWithOneBadProduct() {
  std::string json = "[";
  for (const char* diameter : {"-125", "125"}) {
    if (json.size() > 1) json += ",";
    json += R"({"ProductConfigDto":{"Extras":{"VentilationData":{}},"AeroduxClassName":"VCircFlowPoint",)"
            R"("AeroduxDimensions":[{"Name":"diameter","Value":")" + std::string(diameter) +
            R"("}],"WorkingSetupId":0,"ProductName":"KFP","ArticleName":"KFP-125","SystemTypeId":1,)"
            R"("CatalogCategoryId":28},"Position":{"X":100,"Y":200,"Z":2500},"Direction":{"X":1,"Y":0,"Z":0},)"
            R"("Normal":{"X":0,"Y":0,"Z":1},"AirFlow":40,"TotalPressureDrop":31})";
  }
  return json + "]";
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Whether the text says a failure by a status name ("eNotApplicable") alone.
bool NamesAnErrorCode(const std::string& text) {
  for (auto at = text.find(": e"); at != std::string::npos; at = text.find(": e", at + 1)) {
    if (at + 3 < text.size() && std::isupper(static_cast<unsigned char>(text[at + 3]))) return true;
  }
  return false;
}

class RefusedCommands : public ::testing::Test {
 protected:
  // base.drw: a block PART of one line, a reference to it and a line in model space;
  // marker.drw: a line and an entity of the test application, which cadhost does not
  // load here.
  void SetUp() override {
    {
      AcDbDatabase db;
      const AcDbObjectId part = aerodux::test::AddBlockRecord(db, L"PART");
      AppendTo(part, new AcDbLine({0, 0, 0}, {10, 0, 0}));
      reference = HandleText(aerodux::test::Append(db, new AcDbBlockReference({5, 5, 0}, part)));
      line = HandleText(aerodux::test::Append(db, new AcDbLine({0, 0, 0}, {0, 10, 0})));
      ASSERT_EQ(db.saveAs((dir / "base.drw").wstring().c_str()), Acad::eOk);
    }
    TestMarker::registerClass();
    {
      AcDbDatabase db;
      aerodux::test::Append(db, new AcDbLine({0, 0, 0}, {1, 0, 0}));
      auto* marker = new TestMarker;
      marker->setLabel(L"m");
      aerodux::test::Append(db, marker);
      ASSERT_EQ(db.saveAs((dir / "marker.drw").wstring().c_str()), Acad::eOk);
    }
    TestMarker::unregisterClass();
    std::filesystem::copy_file(SampleDrawing(), dir / "DuctRun.drw");
    WriteFileBytes(dir / "project.json", ProjectWithOneBadProduct());
    WriteFileBytes(dir / "bad.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nnot a number\n");
  }

  // The drawing saved, the commands run, the drawing saved again.
  aerodux::test::ProcessResult Around(const std::string& drawing, const std::string& setup,
                                      const std::string& commands) {
    return RunProcess(BinPath("cadhost"), {"--drawing", drawing, "-c",
                                           setup + "SAVE " + (dir / "before.drw").string() + "; " + commands +
                                               "; SAVE " + (dir / "after.drw").string() + "; QUIT"});
  }

  TempDir dir;
  std::string reference;
  std::string line;
};

TEST_F(RefusedCommands, LeaveTheDrawingAsItWasAndSayWhy) {
  const std::string base = (dir / "base.drw").string();
  const std::string marker = (dir / "marker.drw").string();
  const std::string sample = (dir / "DuctRun.drw").string();
  const struct {
    std::string drawing;
    std::string setup;
    std::string commands;
    std::string message;
    int times = 1;  // how often the message is said
  } rows[] = {
      // The application of the sample's entities is not loaded: the block would lose them.
      {base, "APPUNLOAD; ", "INSERT " + sample, "DuctRun.drw holds 6 entities of an application that is not loaded; "
                                               "a block cannot hold them"},
      // Refused again, not for a block the first one left behind.
      {base, "APPUNLOAD; ", "INSERT " + sample + "; INSERT " + sample, "of an application that is not loaded", 2},
      {base, "", "INSERT " + marker,
       "marker.drw holds 1 entity of an application that is not loaded; a block cannot hold it"},
      {marker, "", "WBLOCK " + (dir / "out.drw").string(),
       "The drawing holds 1 entity of an application that is not loaded; a written block cannot hold it"},
      // The reference is exploded before the line is refused: the explosion is taken back.
      {base, "", "EXPLODE " + reference + " " + line,
       "Entity " + line + " cannot be exploded: it is not made of parts that can stand alone"},
      // The good product was inserted before the import failed: it is taken back.
      {base, "", "PXIMPORT " + (dir / "project.json").string(), "PXIMPORT refused 1 of 2 products; none is inserted"},
      {base, "", "DXFIN " + (dir / "bad.dxf").string(), "Cannot read DXF: "},
      {base, "", "INSERT " + (dir / "none.drw").string(), "Cannot insert drawing: cannot find file "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.commands);
    const auto result = Around(row.drawing, row.setup, row.commands);
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_EQ(Occurrences(result.output, row.message), row.times) << result.output;
    EXPECT_FALSE(NamesAnErrorCode(result.output)) << result.output;
    ASSERT_TRUE(std::filesystem::exists(dir / "after.drw")) << result.output;
    EXPECT_EQ(WithoutHandleSeed(ReadFileBytes(dir / "after.drw")), WithoutHandleSeed(ReadFileBytes(dir / "before.drw")));
    std::filesystem::remove(dir / "after.drw");
  }
}

// A room record of a later version than the module reads is kept unread, as a proxy,
// though the module is loaded: INSERT names it so and writes nothing.
TEST_F(RefusedCommands, AnEntityKeptUnreadIsNamedAsSuch) {
  MvAcSpace::rxInit();
  acrxBuildClassHierarchy();
  std::string image;
  {
    AcDbDatabase db;
    aerodux::test::Append(db, new MvAcSpace);
    image = acdb_detail::DrawingFileBytes(db);
  }
  const aerodux::test::ImageRecord room = aerodux::test::FirstRecordOf(image, L"MvAcSpace");
  ASSERT_NE(room.handle, 0u);
  // The high bit of the record's version, its first 32-bit word after the entity's items.
  const std::string version("\x07\x01\x00\x00\x00", 5);
  ASSERT_NE(aerodux::test::ItemOffset(room, version), std::string::npos);
  WriteFileBytes(dir / "room.drw",
                 aerodux::test::WithFlippedBits(image, room, {aerodux::test::ItemBit(room, version, 4, 7)}));
  const auto result = Around((dir / "base.drw").string(), "", "INSERT " + (dir / "room.drw").string());
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("\nroom.drw holds 1 entity kept unread (damaged, or of a later version); a block "
                               "cannot hold it\n"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(ReadFileBytes(dir / "after.drw"), ReadFileBytes(dir / "before.drw"));
}

// A drawing inserted again is not read again: its block gets a further reference, and
// the drawing holds one definition of it, with the module's definitions once.
TEST_F(RefusedCommands, ADrawingInsertedTwiceIsOneBlockWithTwoReferences) {
  const std::string sample = (dir / "DuctRun.drw").string();
  const std::string once = (dir / "once.drw").string();
  const std::string twice = (dir / "twice.drw").string();
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "INSERT " + sample + "; SAVE " + once + "; INSERT " +
                                                                sample + "; SAVE " + twice + "; QUIT"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("\nInserted block DuctRun\n"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("\nInserted block DuctRun (defined already)\n"), std::string::npos) << result.output;
  AcDbDatabase first(false);
  ASSERT_EQ(first.readDwgFile(std::filesystem::path(once).wstring().c_str()), Acad::eOk);
  AcDbDatabase second(false);
  ASSERT_EQ(second.readDwgFile(std::filesystem::path(twice).wstring().c_str()), Acad::eOk);
  // One reference more, and nothing else.
  EXPECT_EQ(second.numObjects(), first.numObjects() + 1);
  const AcDbObjectId block = aerodux::test::BlockRecordId(second, L"DuctRun");
  ASSERT_FALSE(block.isNull());
  const AcDbObjectId model = aerodux::test::BlockRecordId(second, ACDB_MODEL_SPACE);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, model, AcDb::kForRead), Acad::eOk);
  int references = 0;
  for (const AcDbObjectId& id : space->entityIds()) {
    AcDbBlockReference* ref = nullptr;
    if (acdbOpenObject(ref, id, AcDb::kForRead) != Acad::eOk) continue;
    if (ref->blockTableRecord() == block) ++references;
    ref->close();
  }
  space->close();
  EXPECT_EQ(references, 2);
}

// Every reader refuses what is no regular file with what it is, without waiting on a
// FIFO; the drawing is what it was. A link to a regular file is read as the file.
TEST_F(RefusedCommands, ReadersTakeOnlyRegularFiles) {
  const std::filesystem::path in = dir / "in";
  std::filesystem::create_directory(in);
  std::vector<aerodux::test::Target> targets;
  for (auto kind : {aerodux::test::TargetKind::kFifo, aerodux::test::TargetKind::kDevice,
                    aerodux::test::TargetKind::kSocket, aerodux::test::TargetKind::kFolder}) {
    targets.push_back(aerodux::test::MakeTarget(kind, in, "t" + std::to_string(targets.size())));
  }
  targets.push_back({aerodux::test::TargetKind::kDevice, "/dev/zero", "it is a device, not a regular file"});
  for (const char* reader : {"OPEN", "DXFIN", "INSERT", "PXIMPORT"}) {
    for (const auto& target : targets) {
      const std::string path = target.path.string();
      SCOPED_TRACE(std::string(reader) + " " + path);
      const auto result = Around((dir / "base.drw").string(), "", std::string(reader) + " " + path);
      EXPECT_EQ(result.exitCode, 1) << result.output;
      // "PATH is a FIFO, not a regular file"; a folder is "PATH is a folder, not a (project) file".
      const std::string what = target.kind == aerodux::test::TargetKind::kFolder ? " is a folder, not a"
                                                                                : " " + std::string(target.reason + 3);
      EXPECT_NE(result.output.find(path + what), std::string::npos) << result.output;
      EXPECT_EQ(ReadFileBytes(dir / "after.drw"), ReadFileBytes(dir / "before.drw"));
    }
  }
  std::filesystem::create_symlink(dir / "base.drw", dir / "link.drw");
  const auto linked = Around((dir / "base.drw").string(), "", "INSERT " + (dir / "link.drw").string());
  EXPECT_EQ(linked.exitCode, 0) << linked.output;
  EXPECT_NE(linked.output.find("\nInserted block link\n"), std::string::npos) << linked.output;
}

}  // namespace
