// The two text controllers' drawing records (field by field against the layout, older
// versions, patterns with keys of their own, versions kept as proxies) and the
// dictionaries that keep them in a drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcBlocks.h"
#include "filing/MvAcDwgFiler.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "room_text/MvTextPatternRegistry.h"
#include "support/StoredRecord.h"
#include "support/TestSupport.h"

namespace {

// Expected records are written by hand with WriteHead and the filer, never by the controllers
// under test. They are then compared with what a controller writes, or fed to one to read.
class TextController : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClassesWithTextControllers(); }

  // The geometry doesn't matter; the tests need entities in the drawing whose ids differ.
  AcDbObjectId Line(double y) {
    return hosttest::Append(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)));
  }
  // Names an entity in every field of the controller.
  void Fill(MvAcTextController& controller) {
    // Each field gets an entity of its own, so that two fields swapped in the record show up. The
    // exception is modifiedIds, which repeats the second product. stateFlag2 is left at its
    // default, which is true.
    controller.textBlockId = Line(0);
    controller.textIds = {Line(1), Line(2)};
    controller.leaderId = Line(3);
    controller.blockIds = {Line(4)};
    controller.productIds = {Line(5), Line(6)};
    controller.rowLines = {{Line(7), 1, true}, {Line(8), -1, false}};
    controller.modifiedIds = {controller.productIds[1]};
    controller.stateFlag1 = true;
    controller.settings.styleName = "OTHER";
    controller.auxText1 = "first";
    controller.auxText2 = "second";
  }
  // Writes the controller, compares its record with the expected one and reads it into
  // read, checking the fields both controllers have.
  template <class Controller>
  void ExpectRecord(const Controller& controller, const AcDbDwgByteFiler& expected, Controller& read) {
    // The bytes are compared before reading back: a field misplaced alike in writing and reading
    // would survive the round trip unnoticed. The caller passes read in, so that it can go on to
    // check the fields of its own kind.
    const std::string record = Record(controller);
    EXPECT_EQ(record, expected.bytes());
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record);
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    // Bytes left over would mean that the reader skipped a field at the end.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.textBlockId, controller.textBlockId);
    EXPECT_EQ(read.textIds, controller.textIds);
    EXPECT_EQ(read.leaderId, controller.leaderId);
    EXPECT_EQ(read.productIds, controller.productIds);
    EXPECT_EQ(read.modifiedIds, controller.modifiedIds);
    EXPECT_EQ(read.stateFlag1, controller.stateFlag1);
    EXPECT_EQ(read.stateFlag2, controller.stateFlag2);
  }
  std::string Record(const AcDbObject& object) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, &db);
    EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
    return out.bytes();
  }
  // The fields both controllers start with, written out item by item; no reactors.
  static void WriteHead(AcDbDwgFiler& out, Adesk::Int32 version, AcDbObjectId block,
                        const std::vector<AcDbObjectId>& texts, AcDbObjectId leader,
                        const std::vector<AcDbObjectId>& further, const std::vector<AcDbObjectId>& products,
                        const std::vector<AcDbObjectId>& changed, Adesk::Int32 flag1, Adesk::Int32 flag2,
                        Adesk::UInt32 patterns = 0, Adesk::Int32 suspended = 0) {
    // The count of persistent reactors comes ahead of the version, so a reader has to pass it
    // before it can tell the version.
    out.writeUInt32(0);
    out.writeInt32(version);
    out.writeSoftPointerId(block);
    // The texts are written apart from the other three lists because the leader comes between
    // them. Every list is its count followed by its ids; an empty one is a lone zero.
    for (const auto* list : {&texts}) {
      out.writeUInt32(static_cast<Adesk::UInt32>(list->size()));
      for (AcDbObjectId id : *list) out.writeSoftPointerId(id);
    }
    out.writeSoftPointerId(leader);
    // The further ids are blockIds in a product controller and extraIds in a room controller; both
    // take the same place in the record.
    for (const auto* list : {&further, &products, &changed}) {
      out.writeUInt32(static_cast<Adesk::UInt32>(list->size()));
      for (AcDbObjectId id : *list) out.writeSoftPointerId(id);
    }
    // Filed ahead of the two state flags, although it is the last parameter.
    out.writeInt32(suspended);
    out.writeInt32(flag1);
    out.writeInt32(flag2);
    // Only the count is written here. A caller that passes anything but zero must write that many
    // patterns next, or the reader takes the following fields for patterns.
    out.writeUInt32(patterns);
  }

  // A controller record of the current version holding the patterns «L'V'» and «'W'»,
  // its text ids naming text, its suspension flag that given; the room controller's
  // with a frame and a kind, the product controller's with a row line and two texts.
  std::string PatternedRecord(AcDbObjectId text, bool room, Adesk::Int32 suspended = 0) {
    AcDbDwgByteFiler record(AcDb::kFileFiler, &db);
    WriteHead(record, 600, AcDbObjectId::kNull, {text}, AcDbObjectId::kNull, {}, {}, {}, 0, 1, 2, suspended);
    // A pattern is its number of items, then a kind and a string for each. Here the two items are
    // 1 with L and 0 with V, which read as L'V': kind 0 is the part shown in quotes. The second
    // pattern has the single item 0 with W, giving 'W'.
    record.writeInt32(2);
    record.writeInt32(1);
    record.writeString(L"L");
    record.writeInt32(0);
    record.writeString(L"V");
    record.writeInt32(1);
    record.writeInt32(0);
    record.writeString(L"W");
    // One entry naming text, which serves both kinds: in the room record it is the whole frame
    // list, in the product record the start of a row line that the number and flag below complete.
    record.writeUInt32(1);
    record.writeSoftPointerId(text);
    if (room) {
      record.writeUInt32(1);
      record.writeString(L"AREA");
    } else {
      // Completes the row line as {text, 4, true}; the text settings and the two strings follow
      // it.
      record.writeInt32(4);
      record.writeBoolean(true);
      MvTextSettings settings;
      settings.styleName = "PATTERNED";
      MvAcDwgFiler adapter(&record);
      settings.OutFields(&adapter);
      record.writeString(L"first");
      record.writeString(L"second");
    }
    return record.bytes();
  }
  // The expressions of the patterns of the keys.
  static std::vector<std::string> Expressions(const std::vector<int>& keys) {
    // A key without a pattern yields "(none)", so a lost pattern appears as a readable mismatch in
    // the comparison instead of a null pointer being followed.
    std::vector<std::string> expressions;
    for (const int key : keys) {
      const MvTextPattern* pattern = FindTextPattern(key);
      expressions.push_back(pattern != nullptr ? pattern->GetUnparsedExpression() : "(none)");
    }
    return expressions;
  }

  // Saves the drawing with a controller of each kind, product text first, made from
  // PatternedRecord (through stand-ins, as a drawing of the module would hold them),
  // each the reactor of text; their handles.
  std::vector<AcDbHandle> SavePatternedDrawing(const std::filesystem::path& file, AcDbObjectId text) {
    std::vector<AcDbHandle> handles;
    for (const bool room : {false, true}) {
      AcDbDictionary* dictionary = room ? GetRoomTextControllerDictionary(&db) : GetTextControllerDictionary(&db);
      EXPECT_NE(dictionary, nullptr);
      AcDbProxyObject* controller = aerodux::test::StoredRecord(
          room ? L"MvAcRoomTextController" : L"MvAcTextController", PatternedRecord(text, room));
      AcDbObjectId id;
      // The key "*" asks the dictionary for an anonymous name, which the id returned here makes it
      // unnecessary to know.
      EXPECT_EQ(dictionary->setAt(L"*", controller, id), Acad::eOk);
      controller->close();
      dictionary->close();
      AcDbEntity* line = nullptr;
      EXPECT_EQ(acdbOpenObject(line, text, AcDb::kForWrite), Acad::eOk);
      // The link has to be made from the line's side, since the record itself names no reactors.
      // The line ends up with two, one for each controller.
      line->addPersistentReactor(id);
      line->close();
      // Ids belong to the database in memory; the handle is what still finds the object once the
      // file is opened in another one.
      handles.push_back(id.handle());
    }
    EXPECT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);
    return handles;
  }

  AcDbDatabase db;
};

// Lays down the whole product record by hand, from the common head through row lines and text
// settings to the two strings, so that a change to the layout fails here first.
TEST_F(TextController, TheRecordHoldsItsFieldsInTheirFiledOrderAndReadsBack) {
  MvAcTextController controller;
  Fill(controller);
  AcDbDwgByteFiler expected(AcDb::kFileFiler, &db);
  // The last two arguments are stateFlag1, set by Fill, and stateFlag2 at its default of true.
  WriteHead(expected, 600, controller.textBlockId, controller.textIds, controller.leaderId, controller.blockIds,
            controller.productIds, {controller.productIds[1]}, 1, 1);
  // Each row line is filed whole, as id, number and flag, before the next begins. The second has
  // the number -1, which must come back with its sign.
  expected.writeUInt32(2);
  expected.writeSoftPointerId(controller.rowLines[0].polylineId);
  expected.writeInt32(1);
  expected.writeBoolean(true);
  expected.writeSoftPointerId(controller.rowLines[1].polylineId);
  expected.writeInt32(-1);
  expected.writeBoolean(false);
  {
    // The settings file themselves through this adapter, which passes what it gets on to the same
    // record, so they land right behind the row lines.
    MvAcDwgFiler adapter(&expected);
    controller.settings.OutFields(&adapter);
  }
  expected.writeString(L"first");
  expected.writeString(L"second");
  MvAcTextController read;
  ExpectRecord(controller, expected, read);
  EXPECT_EQ(read.blockIds, controller.blockIds);
  EXPECT_EQ(read.rowLines, controller.rowLines);
  EXPECT_EQ(read.settings, controller.settings);
  EXPECT_EQ(read.auxText1, "first");
  EXPECT_EQ(read.auxText2, "second");
}

// The cases follow the layout as it grows: row lines as bare ids from version 3, their number and
// flag together with the text settings at 400, and the two strings at 500. A row line filed
// without number and flag reads as {polyline, -1, false}.
TEST_F(TextController, OlderRecordsLeaveTheirLaterFieldsAtTheDefaults) {
  const AcDbObjectId block = Line(0);
  const AcDbObjectId polyline = Line(1);
  // Records without text settings take the row gap from TEXTSIZE of the drawing.
  ASSERT_EQ(db.setTextsize(250), Acad::eOk);
  // With TEXTSIZE at 250, records without settings are expected to end up with a textValue2 of
  // 100. The working database is global to the process, so it is set back to null further down,
  // before this drawing goes.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  struct Case {
    Adesk::Int32 version;
    bool rowLines, rowFlags, settings, texts;
  };
  for (const Case& c : {Case{1, false, false, false, false}, Case{2, false, false, false, false},
                        Case{3, true, false, false, false}, Case{300, true, false, false, false},
                        Case{400, true, true, true, false}, Case{450, true, true, true, false},
                        Case{500, true, true, true, true}}) {
    SCOPED_TRACE(c.version);
    MvTextSettings settings;
    settings.styleName = "FILED";
    AcDbDwgByteFiler record(AcDb::kFileFiler, &db);
    // stateFlag2 is filed as 0, against its default of true, so the check below shows that it was
    // read.
    WriteHead(record, c.version, block, {}, AcDbObjectId::kNull, {}, {}, {}, 0, 0);
    if (c.rowLines) {
      record.writeUInt32(1);
      record.writeSoftPointerId(polyline);
    }
    // Number and flag can follow the id in a block of their own only because there is a single row
    // line; with two, they would have to be written inside each entry.
    if (c.rowFlags) {
      record.writeInt32(0);
      record.writeBoolean(true);
    }
    if (c.settings) {
      MvAcDwgFiler adapter(&record);
      settings.OutFields(&adapter);
    }
    if (c.texts) {
      record.writeString(L"a");
      record.writeString(L"b");
    }
    MvAcTextController read;
    // The controller starts with values that no record holds, to tell a field that is reset from
    // one that is left alone. Reading empties rowLines even when the version has none and sets
    // textValue1 to 0 when no settings are filed, but auxText1 keeps what it had.
    read.auxText1 = "stale";
    read.rowLines = {{block, 3, true}};
    read.settings.textValue1 = 999;
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record.bytes());
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.textBlockId, block);
    EXPECT_FALSE(read.stateFlag2);
    const std::vector<MvAcTextController::RowLine> lines =
        c.rowLines ? std::vector<MvAcTextController::RowLine>{{polyline, c.rowFlags ? 0 : -1, c.rowFlags}}
                   : std::vector<MvAcTextController::RowLine>{};
    EXPECT_EQ(read.rowLines, lines);
    EXPECT_EQ(read.settings.styleName, c.settings ? "FILED" : MvTextSettings().styleName);
    EXPECT_EQ(read.settings.textValue1, c.settings ? settings.textValue1 : 0.0);
    EXPECT_EQ(read.settings.textValue2, c.settings ? settings.textValue2 : 100.0);
    EXPECT_EQ(read.auxText1, c.texts ? "a" : "stale");

    // Written again, the record is of the current version with every field.
    if (c.version != 300) continue;
    // Version 300 is the case taken through a second round. Its missing fields have been filled by
    // now, so the new record holds them all, including the "stale" text that reading had left in
    // place.
    MvAcTextController again;
    const std::string rewritten = Record(read);
    AcDbDwgByteFiler reread(AcDb::kFileFiler, &db, rewritten);
    ASSERT_EQ(again.dwgInFields(&reread), Acad::eOk);
    EXPECT_TRUE(reread.atEnd());
    EXPECT_EQ(again.rowLines, lines);
    EXPECT_EQ(again.settings, read.settings);
    EXPECT_EQ(again.auxText1, "stale");
    // A second filer over the same bytes, as the first is already at its end. The reactor count
    // has to be read first to reach the version.
    AcDbDwgByteFiler version(AcDb::kFileFiler, &db, rewritten);
    Adesk::UInt32 reactors = 0;
    Adesk::Int32 written = 0;
    version.readUInt32(&reactors);
    version.readInt32(&written);
    EXPECT_EQ(written, 600);
  }
  // Without a drawing to ask, the row gap stays.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDbDwgByteFiler old(AcDb::kFileFiler, &db);
  WriteHead(old, 2, block, {}, AcDbObjectId::kNull, {}, {}, {}, 0, 0);
  MvAcTextController read;
  // A value that is neither the 100 expected above nor the default, so that finding it afterwards
  // means it was left alone. textValue1 is still set to 0, as that needs no drawing.
  read.settings.textValue2 = 33;
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, old.bytes());
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.settings.textValue2, 33);
  EXPECT_EQ(read.settings.textValue1, 0);
}

TEST_F(TextController, UnknownVersionsAskToBeKeptAsProxiesAndChangeNothing) {
  // One version above the current 600, and two below the lowest that is read, which is 1.
  for (const Adesk::Int32 version : {601, 0, -1}) {
    for (const bool room : {false, true}) {
      AcDbDwgByteFiler later(AcDb::kFileFiler, &db);
      // The record names a text block and has its suspension flag at 1. Had the reader stored
      // anything before refusing the version, the checks below would find an id or a raised flag.
      WriteHead(later, version, Line(0), {}, AcDbObjectId::kNull, {}, {}, {}, 0, 1, 0, 1);
      MvAcTextController text;
      MvAcRoomTextController roomRead;
      // Both controllers exist in every round but only one is read into; the checks cover both,
      // and the other one simply stays empty.
      AcDbObject& target = room ? static_cast<AcDbObject&>(roomRead) : text;
      AcDbDwgByteFiler in(AcDb::kFileFiler, &db, later.bytes());
      EXPECT_EQ(target.dwgInFields(&in), Acad::eMakeMeProxy) << version << " " << room;
      EXPECT_TRUE(text.textBlockId.isNull() && roomRead.textBlockId.isNull());
      EXPECT_EQ(MvAcTextController::suspensionFlag, 0);
      EXPECT_EQ(MvAcRoomTextController::suspensionFlag, 0);
    }
  }
}

// Pattern keys exist only in memory: the record holds the items of each pattern, and reading
// registers them under new keys. The test follows those keys through reading, reading again and
// destruction.
TEST_F(TextController, PatternedRecordsAreReadWithKeysOfTheirOwnAndWrittenBack) {
  const AcDbObjectId text = Line(0);
  MvAcTextController first;
  MvAcRoomTextController room;
  for (AcDbObject* controller : {static_cast<AcDbObject*>(&first), static_cast<AcDbObject*>(&room)}) {
    const bool isRoom = controller == &room;
    const std::string record = PatternedRecord(text, isRoom);
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record);
    ASSERT_EQ(controller->dwgInFields(&in), Acad::eOk) << isRoom;
    EXPECT_TRUE(in.atEnd());
    // The same bytes must come out although the keys differ from one controller to the next, so no
    // key may find its way into the record.
    EXPECT_EQ(Record(*controller), record) << isRoom;
  }
  EXPECT_EQ(Expressions(first.patternIndices), (std::vector<std::string>{"L'V'", "'W'"}));
  EXPECT_EQ(Expressions(room.patternIndices), Expressions(first.patternIndices));
  EXPECT_EQ(first.rowLines, (std::vector<MvAcTextController::RowLine>{{text, 4, true}}));
  EXPECT_EQ(first.settings.styleName, "PATTERNED");
  EXPECT_EQ(first.auxText2, "second");
  EXPECT_EQ(room.frameIds, std::vector<AcDbObjectId>{text});
  EXPECT_EQ(room.rowKeys, std::vector<std::string>{"AREA"});

  // Two controllers never share a key; reading again gives the old keys up.
  std::vector<int> keys = first.patternIndices;
  // Two patterns for each of the two controllers make four keys. A set of fewer would mean that
  // one is shared, and giving it up in one controller would take the pattern from the other.
  keys.insert(keys.end(), room.patternIndices.begin(), room.patternIndices.end());
  EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 4u);
  const std::vector<int> old = first.patternIndices;
  const std::string record = PatternedRecord(text, false);
  AcDbDwgByteFiler again(AcDb::kFileFiler, &db, record);
  ASSERT_EQ(first.dwgInFields(&again), Acad::eOk);
  for (const int key : old) {
    // A key given up may be handed out again at once, and then it rightly has a pattern. Only keys
    // that the controller no longer holds must lead to nothing.
    if (std::find(first.patternIndices.begin(), first.patternIndices.end(), key) == first.patternIndices.end()) {
      EXPECT_EQ(FindTextPattern(key), nullptr) << key;
    }
  }
  EXPECT_EQ(Expressions(first.patternIndices), (std::vector<std::string>{"L'V'", "'W'"}));

  // Destroying a controller deletes its own patterns only.
  const std::vector<int> roomKeys = room.patternIndices;
  {
    auto* gone = new MvAcTextController;
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record);
    ASSERT_EQ(gone->dwgInFields(&in), Acad::eOk);
    // Copied before the delete, as the list goes with the controller, while the registry that
    // FindTextPattern asks outlives it.
    const std::vector<int> goneKeys = gone->patternIndices;
    delete gone;
    for (const int key : goneKeys) EXPECT_EQ(FindTextPattern(key), nullptr);
  }
  EXPECT_EQ(Expressions(roomKeys), (std::vector<std::string>{"L'V'", "'W'"}));
  EXPECT_EQ(Expressions(first.patternIndices), (std::vector<std::string>{"L'V'", "'W'"}));
}

// A drawing whose controllers of both kinds hold patterns and frames opens with every
// controller read, with keys of its own, still the reactor of the text it names, and
// saves byte for byte.
TEST_F(TextController, ADrawingWithPatternedControllersOpensAndSavesThemByteForByte) {
  const AcDbObjectId text = Line(0);
  aerodux::test::TempDir dir;
  const std::filesystem::path file = dir / "patterned.drw";
  const std::vector<AcDbHandle> handles = SavePatternedDrawing(file, text);

  // Passing false makes an empty database without the default contents, as readDwgFile needs.
  AcDbDatabase opened(false);
  ASSERT_EQ(opened.readDwgFile(file.wstring().c_str()), Acad::eOk);
  AcDbObjectId lineId;
  // The line's id in the opened drawing differs from text, which belongs to db; the handle is what
  // they have in common.
  ASSERT_EQ(opened.getAcDbObjectId(lineId, false, text.handle()), Acad::eOk);
  std::set<int> keys;
  for (size_t i = 0; i < handles.size(); ++i) {
    AcDbObjectId id;
    ASSERT_EQ(opened.getAcDbObjectId(id, false, handles[i]), Acad::eOk);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    std::vector<int> indices;
    // The cast succeeds only for a real controller, so an object left as a proxy runs into the
    // failure below.
    if (const auto* room = MvAcRoomTextController::cast(object)) {
      EXPECT_EQ(room->textIds, std::vector<AcDbObjectId>{lineId});
      EXPECT_EQ(room->frameIds, std::vector<AcDbObjectId>{lineId});
      indices = room->patternIndices;
    } else if (const auto* product = MvAcTextController::cast(object)) {
      EXPECT_EQ(product->rowLines.size(), 1u);
      EXPECT_EQ(product->auxText1, "first");
      indices = product->patternIndices;
    } else {
      ADD_FAILURE() << "a controller of the module was expected";
    }
    object->close();
    EXPECT_EQ(Expressions(indices), (std::vector<std::string>{"L'V'", "'W'"}));
    // Collected over both controllers: two keys each must make four, or two of them share a
    // pattern.
    keys.insert(indices.begin(), indices.end());
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(line->hasPersistentReactor(id));
    line->close();
  }
  EXPECT_EQ(keys.size(), 4u);
  const std::filesystem::path again = dir / "again.drw";
  ASSERT_EQ(opened.saveAs(again.wstring().c_str()), Acad::eOk);
  // Covers what the field checks above don't look at: a reactor, an id or an item written
  // differently changes the bytes.
  EXPECT_EQ(aerodux::test::ReadFileBytes(again), aerodux::test::ReadFileBytes(file));
}

// The same drawing through the host: the module reads both controllers (none stays a
// proxy object in the drawing's DXF form) and OPEN, SAVE gives the same bytes.
TEST_F(TextController, TheHostOpensAndSavesAPatternedDrawingByteForByte) {
  aerodux::test::TempDir dir;
  const std::filesystem::path file = dir / "patterned.drw";
  SavePatternedDrawing(file, Line(0));
  const std::string dxf = (dir / "patterned.dxf").string();
  const std::string again = (dir / "again.drw").string();
  // Runs the host as a process of its own, so the classes are registered by the program itself and
  // not by SetUpTestSuite. The commands go in as one string, separated by semicolons.
  const auto run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"--install", AERODUX_DATA_DIR, "-c",
       "OPEN " + file.string() + "; DXFOUT " + dxf + "; SAVE " + again + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(aerodux::test::ReadFileBytes(again), aerodux::test::ReadFileBytes(file));
  const std::string written = aerodux::test::ReadFileBytes(dxf);
  // The searches start at OBJECTS because a DXF file also lists class names in its CLASSES
  // section, further up; a hit there would not prove that a controller was written. The line
  // breaks around each name make sure that it fills its line.
  const std::size_t objects = written.find("OBJECTS");
  ASSERT_NE(objects, std::string::npos);
  EXPECT_NE(written.find("\nMV_TEXT_CONTROLLER\n", objects), std::string::npos);
  EXPECT_NE(written.find("\nMV_ROOMTEXT_CONTROLLER\n", objects), std::string::npos);
  EXPECT_EQ(written.find("ACAD_PROXY_OBJECT"), std::string::npos);
}

// The room record shares the head with the product record but ends differently: a counted list of
// frame ids, then a counted list of strings. The lists have one and two entries, so a mixed-up
// count would show.
TEST_F(TextController, TheRoomRecordEndsWithItsFramesAndKindsAndReadsBack) {
  MvAcRoomTextController controller;
  controller.textBlockId = Line(0);
  controller.textIds = {Line(1)};
  controller.leaderId = Line(2);
  controller.extraIds = {Line(3), Line(4)};
  controller.productIds = {Line(5)};
  controller.frameIds = {Line(6)};
  controller.rowKeys = {"AREA", "NAME"};
  AcDbDwgByteFiler expected(AcDb::kFileFiler, &db);
  // extraIds goes where the product controller has its blockIds. No changes are recorded, and the
  // two state flags are at their defaults, 0 and 1.
  WriteHead(expected, 600, controller.textBlockId, controller.textIds, controller.leaderId, controller.extraIds,
            controller.productIds, {}, 0, 1);
  expected.writeUInt32(1);
  expected.writeSoftPointerId(controller.frameIds[0]);
  expected.writeUInt32(2);
  expected.writeString(L"AREA");
  expected.writeString(L"NAME");
  MvAcRoomTextController read;
  ExpectRecord(controller, expected, read);
  EXPECT_EQ(read.extraIds, controller.extraIds);
  EXPECT_EQ(read.frameIds, controller.frameIds);
  EXPECT_EQ(read.rowKeys, controller.rowKeys);
}

// The entries of the dictionary under "MERVIK", "AERODUX" of the name: key to class name.
std::map<std::wstring, std::wstring> EntriesOf(AcDbDatabase& db, const wchar_t* name) {
  std::map<std::wstring, std::wstring> entries;
  AcDbDictionary* level = nullptr;
  // Walks down one dictionary at a time and closes each level once the next has been fetched. If a
  // level is missing, the result is an empty map, which callers notice by its size.
  db.getNamedObjectsDictionary(level, AcDb::kForRead);
  for (const wchar_t* key : {L"MERVIK", L"AERODUX", name}) {
    AcDbObject* next = nullptr;
    const Acad::ErrorStatus es = level->getAt(key, next, AcDb::kForRead);
    level->close();
    if (es != Acad::eOk) return entries;
    level = AcDbDictionary::cast(next);
  }
  AcDbDictionaryIterator* it = level->newIterator();
  for (; !it->done(); it->next()) {
    AcDbObject* entry = nullptr;
    acdbOpenObject(entry, it->objectId(), AcDb::kForRead);
    // Takes the name of the class the object really has, so a proxy would appear under its own
    // class name.
    entries[it->name()] = entry->isA()->name();
    entry->close();
  }
  // The iterator belongs to the caller and is deleted while its dictionary is still open.
  delete it;
  level->close();
  return entries;
}

TEST_F(TextController, ControllersGoUnderAnonymousKeysOfTheirDictionariesMadeWhenMissing) {
  // Two controllers of one kind show that the second doesn't replace the first. Each stays open
  // after being added, so it is closed here.
  for (int i = 0; i < 2; ++i) {
    auto* controller = new MvAcTextController;
    AddTextControllerToDictionary(&db, controller);
    ASSERT_FALSE(controller->objectId().isNull());
    controller->close();
  }
  auto* room = new MvAcRoomTextController;
  AddRoomTextControllerToDictionary(&db, room);
  ASSERT_FALSE(room->objectId().isNull());
  room->close();

  // Two entries here and one below: each kind has a dictionary of its own and nothing of the other
  // kind in it.
  const std::map<std::wstring, std::wstring> texts = EntriesOf(db, L"TEXT_CONTROL_OBJECT");
  ASSERT_EQ(texts.size(), 2u);
  for (const auto& [key, cls] : texts) {
    EXPECT_EQ(key[0], L'*') << "an anonymous key";
    EXPECT_EQ(cls, L"MvAcTextController");
  }
  const std::map<std::wstring, std::wstring> rooms = EntriesOf(db, L"ROOMTEXT_CONTROL_OBJECT");
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms.begin()->second, L"MvAcRoomTextController");
}

TEST_F(TextController, ADrawingKeepsItsControllersAndTheirIdsAcrossSaveAndOpen) {
  auto* text = new MvAcTextController;
  Fill(*text);
  AddTextControllerToDictionary(&db, text);
  // Handles are noted while the controller is open. They are compared instead of ids, because the
  // ids read from the file belong to another database.
  const AcDbHandle handle = text->objectHandle();
  const AcDbHandle leader = text->leaderId.handle();
  const AcDbHandle row = text->rowLines[0].polylineId.handle();
  text->close();
  auto* room = new MvAcRoomTextController;
  room->frameIds = {Line(9)};
  room->rowKeys = {"KEY"};
  AddRoomTextControllerToDictionary(&db, room);
  const AcDbHandle frame = room->frameIds[0].handle();
  room->close();

  aerodux::test::TempDir dir;
  const std::wstring file = (dir / "texts.drw").wstring();
  ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);
  // Made without default contents, since the drawing is read into it.
  AcDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(file.c_str()), Acad::eOk) << read.fileErrorText();
  AcDbObjectId id;
  ASSERT_EQ(read.getAcDbObjectId(id, false, handle), Acad::eOk);
  MvAcTextController* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(opened->leaderId.handle(), leader);
  EXPECT_EQ(opened->rowLines[0].polylineId.handle(), row);
  EXPECT_EQ(opened->auxText2, "second");
  opened->close();
  const std::map<std::wstring, std::wstring> rooms = EntriesOf(read, L"ROOMTEXT_CONTROL_OBJECT");
  ASSERT_EQ(rooms.size(), 1u);
  AcDbDictionary* dictionary = MvAcGetProgramDictionary(&read, L"ROOMTEXT_CONTROL_OBJECT", AcDb::kForRead, false);
  ASSERT_NE(dictionary, nullptr);
  MvAcRoomTextController* roomRead = nullptr;
  AcDbObject* entry = nullptr;
  // The room controller is reached through its anonymous key, which EntriesOf found, and not by
  // handle as the product controller was. The dictionary can be closed once the entry is open.
  ASSERT_EQ(dictionary->getAt(rooms.begin()->first.c_str(), entry, AcDb::kForRead), Acad::eOk);
  dictionary->close();
  roomRead = MvAcRoomTextController::cast(entry);
  ASSERT_NE(roomRead, nullptr);
  EXPECT_EQ(roomRead->frameIds[0].handle(), frame);
  EXPECT_EQ(roomRead->rowKeys, std::vector<std::string>{"KEY"});
  roomRead->close();
}

TEST_F(TextController, WithoutItsDictionaryAControllerStaysOutsideTheDrawing) {
  // "AERODUX" names no dictionary here, so no controller dictionary can be had below it.
  AcDbDictionary* named = nullptr;
  db.getNamedObjectsDictionary(named, AcDb::kForWrite);
  // Builds the path by hand: MERVIK is a dictionary, but the entry AERODUX in it is a controller,
  // so the way down to the controller dictionaries ends there.
  auto* vendor = new AcDbDictionary;
  AcDbObjectId id;
  named->setAt(L"MERVIK", vendor, id);
  named->close();
  auto* notADictionary = new MvAcRoomTextController;
  vendor->setAt(L"AERODUX", notADictionary, id);
  notADictionary->close();
  vendor->close();

  // On the stack on purpose: an object taken into the drawing would belong to the database, so the
  // null id also shows that the caller still owns it.
  MvAcTextController controller;
  AddTextControllerToDictionary(&db, &controller);
  EXPECT_TRUE(controller.objectId().isNull());
  // A null controller or a null database must be passed over without effect; the last check sees
  // that the controller still has no id.
  AddTextControllerToDictionary(&db, nullptr);
  AddTextControllerToDictionary(nullptr, &controller);
  EXPECT_TRUE(controller.objectId().isNull());
}

}  // namespace
