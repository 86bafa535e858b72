// The room entity's drawing record: its layout against bytes written by hand, the round
// trip through a drawing file, and the records it cannot keep whole, which the drawing
// keeps as proxies and writes back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpaceTestSupport.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbProxy.h"
#include "filing/MvAcDwgFiler.h"
#include "arx/AcDbDrawingFile.h"
#include "support/DamagedRecords.h"
#include "support/ObjectBytes.h"
#include "support/TestSupport.h"

namespace {

using space_test::NewRoom;

class SpaceFiling : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { space_test::RegisterSpace(); }

  // What a new entity in no drawing writes before the room's own items.
  static void WriteEntityData(AcDbDwgFiler& out) {
    out.writeUInt32(0);  // no reactors
    out.writeHardPointerId(AcDbObjectId::kNull);
    out.writeHardPointerId(AcDbObjectId::kNull);
    out.writeUInt16(256);
    out.writeInt16(0);
    out.writeDouble(1.0);
  }
  // The room's items up to the vertices, written by hand.
  static void WriteHead(AcDbDwgFiler& out, Adesk::UInt32 version, Adesk::Int32 recordVersion, double elevation,
                        const std::vector<AcGePoint2d>& vertices) {
    WriteEntityData(out);
    out.writeUInt32(version);
    out.writeInt32(recordVersion);
    out.writeVector3d(AcGeVector3d(0, 0, 1));
    out.writeDouble(elevation);
    out.writeInt32(static_cast<Adesk::Int32>(vertices.size()));
    for (const AcGePoint2d& point : vertices) {
      out.writeDouble(point.x);
      out.writeDouble(point.y);
    }
  }
  // A record with the properties "B" 2400 and "Name" "R1" alone.
  static std::string ShortRecord(Adesk::UInt32 version, Adesk::Int32 recordVersion) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    WriteHead(out, version, recordVersion, 250.0, {{0, 0}, {10, 0}, {10, 10}});
    out.writeInt32(0);
    out.writeInt32(1);
    out.writeString(L"B");
    out.writeDouble(2400.0);
    out.writeInt32(1);
    out.writeString(L"Name");
    out.writeString(L"R1");
    return out.bytes();
  }
  // The entity data and the version, and no room record.
  static std::string VersionOnly() {
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    WriteEntityData(out);
    out.writeUInt32(1);
    return out.bytes();
  }
  static std::string Record(const MvAcSpace& room) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    EXPECT_EQ(room.dwgOutFields(&out), Acad::eOk);
    return out.bytes();
  }
  // A drawing whose model space holds, through a stand-in, a room record of these items.
  static void SaveDrawingHolding(const std::string& items, const std::filesystem::path& file) {
    AcDbDwgByteFiler head(AcDb::kCopyFiler, nullptr);
    head.writeString(L"MvAcSpace");
    const std::string record = head.bytes() + items;
    AcDbDwgByteFiler in(AcDb::kCopyFiler, nullptr, record);
    auto* proxy = new AcDbProxyEntity;
    ASSERT_EQ(proxy->dwgInFields(&in), Acad::eOk);
    AcDbDatabase db;
    aerodux::test::Append(db, proxy);
    ASSERT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);
  }
  static std::vector<AcDbObjectId> ModelSpace(AcDbDatabase& db) {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getSymbolTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    const std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();
    return ids;
  }
};

TEST_F(SpaceFiling, TheRecordIsTheEntityDataTheVersionAndTheRoomRecord) {
  std::unique_ptr<MvAcSpace> room(NewRoom({{0, 0}, {4000, 0}, {4000, 3000}}, "R1", 120.0));
  AcDbDwgByteFiler expected(AcDb::kFileFiler, nullptr);
  WriteHead(expected, 1, 600, 120.0, {{0, 0}, {4000, 0}, {4000, 3000}});
  MvAcDwgFiler adapter(&expected);
  room->GetSpace()->GetProperties().OutFields(&adapter);
  EXPECT_EQ(Record(*room), expected.bytes());
}

// An older record may lack what later versions added; one of the current version holds
// every default, so it is kept as a proxy when it lacks one (below).
TEST_F(SpaceFiling, AHandWrittenOlderRecordIsReadWithTheMissingDefaultsAdded) {
  const std::string record = ShortRecord(1, 599);
  MvAcSpace room;
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, record);
  ASSERT_EQ(room.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  const MvSpace& space = *room.GetSpace();
  ASSERT_EQ(space.boundary.size(), 3u);
  EXPECT_EQ(space.boundary[2].point, AcGePoint2d(10, 10));
  EXPECT_EQ(space.elevation, 250.0);
  EXPECT_EQ(space.GetProperties().GetValueDouble("B"), 2400.0);
  EXPECT_EQ(space.GetProperties().GetValueString("Name"), "R1");
  EXPECT_EQ(space.GetTotalHeight(), 3000.0) << "a default the record lacks";
  EXPECT_EQ(space.GetVentilationType(), 1);
}

// Its own properties too, among them names whose order blind to case (the order the
// record lists them in) is not their byte order.
TEST_F(SpaceFiling, AWrittenRoomReadsBackTheSame) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle(), "Office", -50.0));
  room->GetSpace()->GetProperties().Set("Zone", std::string("North"), MvPropertyStorage::UpdateOnly);
  for (const char* name : {"ceiling2", "D_x", "Dx", "b1"}) {
    room->GetSpace()->GetProperties().Set(name, 1.0, MvPropertyStorage::CreateOrUpdate);
  }
  const std::string record = Record(*room);
  MvAcSpace read;
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, record);
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(Record(read), record);
}

TEST_F(SpaceFiling, RecordsTheRoomCannotKeepWholeAskToBeKeptAsProxies) {
  const std::string whole = ShortRecord(1, 600);
  const struct {
    const char* what;
    std::string record;
  } cases[] = {
      {"entity version 2", ShortRecord(2, 600)},
      {"room record version 601", ShortRecord(1, 601)},
      {"version 600 lacking default properties", ShortRecord(1, 600)},
      {"cut short", whole.substr(0, whole.size() - 5)},
      {"cut after the version", VersionOnly()},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MvAcSpace> room(NewRoom({{1, 2}, {3, 4}}, "Kept"));
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, c.record);
    EXPECT_EQ(room->dwgInFields(&in), Acad::eMakeMeProxy) << c.what;
    const MvSpace& space = *room->GetSpace();
    EXPECT_EQ(space.boundary.size(), 2u) << c.what << ": nothing is taken";
    EXPECT_EQ(space.GetProperties().GetValueString("Name"), "Kept") << c.what;
  }
}

TEST_F(SpaceFiling, ADrawingHoldingSuchARoomOpensAndSavesItBackByteForByte) {
  const std::string whole = ShortRecord(1, 600);
  const std::string records[] = {ShortRecord(2, 600), ShortRecord(1, 601), whole.substr(0, whole.size() - 5)};
  aerodux::test::TempDir dir;
  int n = 0;
  for (const std::string& items : records) {
    const std::filesystem::path file = dir / ("room" + std::to_string(++n) + ".drw");
    SaveDrawingHolding(items, file);
    AcDbDatabase opened(false);
    ASSERT_EQ(opened.readDwgFile(file.wstring().c_str()), Acad::eOk) << n;
    const std::vector<AcDbObjectId> ids = ModelSpace(opened);
    ASSERT_EQ(ids.size(), 1u);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, ids[0], AcDb::kForRead), Acad::eOk);
    const auto* proxy = AcDbProxyEntity::cast(object);
    ASSERT_NE(proxy, nullptr) << n << ": kept as a proxy entity";
    EXPECT_EQ(std::wstring(proxy->originalClassName()), L"MvAcSpace");
    object->close();
    const std::filesystem::path again = dir / ("again" + std::to_string(n) + ".drw");
    ASSERT_EQ(opened.saveAs(again.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(aerodux::test::ReadFileBytes(again), aerodux::test::ReadFileBytes(file)) << n;
  }
}

TEST_F(SpaceFiling, RoomsComeBackFromADrawingFile) {
  aerodux::test::TempDir dir;
  const std::filesystem::path file = dir / "rooms.drw";
  std::vector<std::string> written;
  {
    AcDbDatabase db;
    for (const AcDbObjectId& id : {space_test::AppendRoom(db, NewRoom(space_test::Rectangle(), "A", 10)),
                                   space_test::AppendRoom(db, NewRoom({{0, 0}, {5, 0}, {0, 5}}, "B"))}) {
      written.push_back(aerodux::test::ObjectBytes(id));
    }
    ASSERT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);
  }
  AcDbDatabase opened(false);
  ASSERT_EQ(opened.readDwgFile(file.wstring().c_str()), Acad::eOk);
  std::vector<std::string> read;
  for (const AcDbObjectId& id : ModelSpace(opened)) {
    MvAcSpace* room = OpenMvAcSpace(id, AcDb::kForRead);
    ASSERT_NE(room, nullptr);
    room->close();
    read.push_back(aerodux::test::ObjectBytes(id));
  }
  EXPECT_EQ(read, written);
}

}  // namespace

namespace {

// A drawing's image holding one room of four vertices and every default property, with a
// name and a zone of its own.
std::string RoomDrawingImage() {
  AcDbDatabase db;
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle(), "Office", 120.0));
  room->GetSpace()->GetProperties().Set("Zone", std::string("North"), MvPropertyStorage::UpdateOnly);
  room->GetSpace()->GetProperties().Set("Q1", 1.0, MvPropertyStorage::CreateOrUpdate);
  room->GetSpace()->GetProperties().Set("Q3", 3.0, MvPropertyStorage::CreateOrUpdate);
  space_test::AppendRoom(db, room.release());
  return acdb_detail::DrawingFileBytes(db);
}

// The stored item of a name, as the room's property record holds it.
std::string NameItem(const wchar_t* name) {
  AcDbDwgByteFiler item(AcDb::kFileFiler, nullptr);
  item.writeString(name);
  return item.bytes();
}

}  // namespace

// Damages that reading took as another room, each now kept as a proxy, saved unchanged. A
// name's characters are its items' units after the tag and the count (five bytes).
TEST_F(SpaceFiling, PlantedDamagesOfARoomAreKeptAsTheyWere) {
  using aerodux::test::ItemBit;
  using aerodux::test::ReopenOutcome;
  const std::string image = RoomDrawingImage();
  const aerodux::test::ImageRecord record = aerodux::test::FirstRecordOf(image, L"MvAcSpace");
  aerodux::test::ExpectPlantedDamages(
      image, record,
      {
          // 'T' becomes 'U': the room would gain a default "Temperature" beside it.
          {"a default property's name", {ItemBit(record, NameItem(L"Temperature"), 5, 0)}, ReopenOutcome::kKept},
          // '3' becomes '1': two properties "Q1", of which reading would keep one.
          {"a name made another's", {ItemBit(record, NameItem(L"Q3"), 7, 1)}, ReopenOutcome::kKept},
          // 'Q' becomes 'A': "A3" after "Q1", which saving would write in its order.
          {"a name out of order", {ItemBit(record, NameItem(L"Q3"), 5, 4)}, ReopenOutcome::kKept},
      });
}

TEST_F(SpaceFiling, ADamagedRoomIsRefusedOrKeptNeverRewritten) {
  const std::string image = RoomDrawingImage();
  const aerodux::test::ImageRecord record = aerodux::test::FirstRecordOf(image, L"MvAcSpace");
  ASSERT_NE(record.handle, 0u);
  std::string message;
  ASSERT_EQ(aerodux::test::OpenAndSave(image, message), aerodux::test::ReopenOutcome::kKept) << message;
  // An older record version is read as the older record it names.
  AcDbDwgByteFiler version(AcDb::kFileFiler, nullptr);
  version.writeInt32(600);
  const std::size_t at = aerodux::test::ItemOffset(record, version.bytes());
  ASSERT_NE(at, std::string::npos);
  const std::vector<std::string> rewritten =
      aerodux::test::RewrittenDamages(image, record, 150, {{at + 1, at + version.bytes().size()}});
  EXPECT_TRUE(rewritten.empty()) << rewritten.size() << " rewritten:\n" << ::testing::PrintToString(rewritten);
}
