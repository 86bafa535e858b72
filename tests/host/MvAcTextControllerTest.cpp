// The two text controllers' drawing records (field by field against the layout, older
// versions, records kept as proxies) and the dictionaries that keep them in a drawing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDwgByteFiler.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcDwgFiler.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "support/StoredRecord.h"
#include "support/TestSupport.h"

namespace {

class TextController : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClassesWithTextControllers(); }

  AcDbObjectId Line(double y) {
    return hosttest::Append(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)));
  }
  // Names an entity in every field of the controller.
  void Fill(MvAcTextController& controller) {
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
    const std::string record = Record(controller);
    EXPECT_EQ(record, expected.bytes());
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record);
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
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
                        Adesk::UInt32 patterns = 0) {
    out.writeUInt32(0);
    out.writeInt32(version);
    out.writeSoftPointerId(block);
    for (const auto* list : {&texts}) {
      out.writeUInt32(static_cast<Adesk::UInt32>(list->size()));
      for (AcDbObjectId id : *list) out.writeSoftPointerId(id);
    }
    out.writeSoftPointerId(leader);
    for (const auto* list : {&further, &products, &changed}) {
      out.writeUInt32(static_cast<Adesk::UInt32>(list->size()));
      for (AcDbObjectId id : *list) out.writeSoftPointerId(id);
    }
    out.writeInt32(0);
    out.writeInt32(flag1);
    out.writeInt32(flag2);
    out.writeUInt32(patterns);
  }

  // A controller record of the current version holding one pattern, its text ids naming
  // text.
  std::string PatternedRecord(AcDbObjectId text) {
    AcDbDwgByteFiler record(AcDb::kFileFiler, &db);
    WriteHead(record, 600, AcDbObjectId::kNull, {text}, AcDbObjectId::kNull, {}, {}, {}, 0, 1, 1);
    record.writeInt32(1);
    record.writeInt32(0);
    record.writeString(L"NAME");
    return record.bytes();
  }

  AcDbDatabase db;
};

TEST_F(TextController, TheRecordHoldsItsFieldsInTheirFiledOrderAndReadsBack) {
  MvAcTextController controller;
  Fill(controller);
  AcDbDwgByteFiler expected(AcDb::kFileFiler, &db);
  WriteHead(expected, 600, controller.textBlockId, controller.textIds, controller.leaderId, controller.blockIds,
            controller.productIds, {controller.productIds[1]}, 1, 1);
  expected.writeUInt32(2);
  expected.writeSoftPointerId(controller.rowLines[0].polylineId);
  expected.writeInt32(1);
  expected.writeBoolean(true);
  expected.writeSoftPointerId(controller.rowLines[1].polylineId);
  expected.writeInt32(-1);
  expected.writeBoolean(false);
  {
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

TEST_F(TextController, OlderRecordsLeaveTheirLaterFieldsAtTheDefaults) {
  const AcDbObjectId block = Line(0);
  const AcDbObjectId polyline = Line(1);
  struct Case {
    Adesk::Int32 version;
    bool rowLines, rowFlags, settings, texts;
  };
  for (const Case& c : {Case{1, false, false, false, false}, Case{3, true, false, false, false},
                        Case{400, true, true, true, false}, Case{500, true, true, true, true}}) {
    SCOPED_TRACE(c.version);
    MvTextSettings settings;
    settings.styleName = "FILED";
    AcDbDwgByteFiler record(AcDb::kFileFiler, &db);
    WriteHead(record, c.version, block, {}, AcDbObjectId::kNull, {}, {}, {}, 0, 0);
    if (c.rowLines) {
      record.writeUInt32(1);
      record.writeSoftPointerId(polyline);
    }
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
    read.auxText1 = "stale";
    read.rowLines = {{block, 3, true}};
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
    EXPECT_EQ(read.auxText1, c.texts ? "a" : "");
  }
}

TEST_F(TextController, RecordsItCannotKeepWhollyAskToBeKeptAsProxies) {
  AcDbDwgByteFiler later(AcDb::kFileFiler, &db);
  WriteHead(later, 601, AcDbObjectId::kNull, {}, AcDbObjectId::kNull, {}, {}, {}, 0, 1);
  MvAcTextController read;
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, later.bytes());
  EXPECT_EQ(read.dwgInFields(&in), Acad::eMakeMeProxy) << "a later version";

  // Saving a controller read without its patterns would drop them from the drawing.
  for (const bool room : {false, true}) {
    const std::string patterned = PatternedRecord(AcDbObjectId::kNull);
    AcDbDwgByteFiler again(AcDb::kFileFiler, &db, patterned);
    MvAcRoomTextController roomRead;
    AcDbObject& target = room ? static_cast<AcDbObject&>(roomRead) : read;
    EXPECT_EQ(target.dwgInFields(&again), Acad::eMakeMeProxy) << room;
  }
}

// A drawing whose controllers hold patterns opens with each controller kept whole as a
// proxy, still the reactor of the text it names, and saves them back unchanged.
TEST_F(TextController, ADrawingWithPatternedControllersOpensAndSavesThemByteForByte) {
  const AcDbObjectId text = Line(0);
  const struct {
    const wchar_t* className;
    AcDbDictionary* (*dictionary)(AcDbDatabase*);
  } cases[] = {{L"MvAcTextController", GetTextControllerDictionary},
               {L"MvAcRoomTextController", GetRoomTextControllerDictionary}};
  std::vector<AcDbHandle> handles;
  for (const auto& c : cases) {
    AcDbDictionary* dictionary = c.dictionary(&db);
    ASSERT_NE(dictionary, nullptr);
    AcDbProxyObject* controller = aerodux::test::StoredRecord(c.className, PatternedRecord(text));
    AcDbObjectId id;
    ASSERT_EQ(dictionary->setAt(L"*", controller, id), Acad::eOk);
    controller->close();
    dictionary->close();
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, text, AcDb::kForWrite), Acad::eOk);
    line->addPersistentReactor(id);
    line->close();
    handles.push_back(id.handle());
  }
  aerodux::test::TempDir dir;
  const std::filesystem::path file = dir / "patterned.drw";
  ASSERT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);

  for (size_t i = 0; i < std::size(cases); ++i) {
    AcDbDatabase opened(false);
    aerodux::test::ExpectKeptAsProxyObject(file, opened, handles[i], cases[i].className);
    AcDbObjectId lineId;
    ASSERT_EQ(opened.getAcDbObjectId(lineId, false, text.handle()), Acad::eOk);
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), Acad::eOk);
    AcDbObjectId controller;
    opened.getAcDbObjectId(controller, false, handles[i]);
    EXPECT_TRUE(line->hasPersistentReactor(controller));
    line->close();
  }
}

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
    entries[it->name()] = entry->isA()->name();
    entry->close();
  }
  delete it;
  level->close();
  return entries;
}

TEST_F(TextController, ControllersGoUnderAnonymousKeysOfTheirDictionariesMadeWhenMissing) {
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
  auto* vendor = new AcDbDictionary;
  AcDbObjectId id;
  named->setAt(L"MERVIK", vendor, id);
  named->close();
  auto* notADictionary = new MvAcRoomTextController;
  vendor->setAt(L"AERODUX", notADictionary, id);
  notADictionary->close();
  vendor->close();

  MvAcTextController controller;
  AddTextControllerToDictionary(&db, &controller);
  EXPECT_TRUE(controller.objectId().isNull());
  AddTextControllerToDictionary(&db, nullptr);
  AddTextControllerToDictionary(nullptr, &controller);
  EXPECT_TRUE(controller.objectId().isNull());
}

}  // namespace
