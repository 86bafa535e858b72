// The two text controllers' drawing records damaged by a few flipped bits: each damage is
// refused or the record kept unread, so that saving writes back what was read; none is
// taken as another controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbPolyline.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "room_text/MvTextPatternRegistry.h"
#include "support/DamagedRecords.h"

namespace {

using aerodux::test::ReopenOutcome;

class ControllerDamage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClassesWithTextControllers(); }
  ~ControllerDamage() override {
    MvAcTextController::suspensionFlag = 0;
    MvAcRoomTextController::suspensionFlag = 0;
  }

  AcDbObjectId Line(double y) { return hosttest::Append(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0))); }
  AcDbObjectId Polyline() {
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(1, 0));
    return hosttest::Append(db, polyline);
  }
  // A pattern "Flow: 'FLOW' l/s" registered for the controller.
  static void AddPattern(std::vector<int>& keys) {
    int key = -1;
    MvTextPattern* pattern = NewRegisteredTextPattern(key);
    ASSERT_NE(pattern, nullptr);
    pattern->AddString("Flow: ");
    pattern->AddVariable("FLOW");
    pattern->AddString(" l/s");
    keys.push_back(key);
  }
  // The image of a drawing holding a room controller and a product controller, each with
  // every list, flag, pattern and text its record carries.
  std::string Image() {
    // Lines stand for the products: a product's record is no part of these, and it may
    // take its system's discipline when it is read.
    const std::vector<AcDbObjectId> products = {Line(10), Line(11)};
    auto* room = new MvAcRoomTextController;
    room->productIds = products;
    room->textBlockId = Line(0);
    room->textIds = {Line(1), Line(2)};
    room->leaderId = Line(3);
    room->extraIds = {Line(4)};
    room->frameIds = {Polyline()};
    room->modifiedIds = {products[1], room->leaderId};
    AcDbDwgByteFiler modified(AcDb::kFileFiler, &db);
    modified.writeUInt32(2);
    modified.writeSoftPointerId(products[1]);
    modified.writeSoftPointerId(room->leaderId);
    modifiedItems = modified.bytes();
    room->stateFlag1 = true;
    room->rowKeys = {"Name", "Area"};
    AddPattern(room->patternIndices);
    AddRoomTextControllerToDictionary(&db, room);
    room->close();
    auto* text = new MvAcTextController;
    text->productIds = {products[1]};
    text->textBlockId = Line(5);
    text->textIds = {Line(6)};
    text->blockIds = {Line(7)};
    text->rowLines = {{Polyline(), 0, true}, {Polyline(), 1, false}};
    text->modifiedIds = {products[1]};
    text->settings.styleName = "Standard";
    text->settings.textValue1 = 2.5;
    text->auxText1 = "first";
    text->auxText2 = "second";
    AddPattern(text->patternIndices);
    AddTextControllerToDictionary(&db, text);
    text->close();
    return acdb_detail::DrawingFileBytes(db);
  }

  // The bytes of the record's version value: an older version reads as the older record
  // it names.
  static aerodux::test::ByteRange VersionValue(const aerodux::test::ImageRecord& record) {
    AcDbDwgByteFiler version(AcDb::kFileFiler, nullptr);
    version.writeInt32(600);
    const std::size_t at = aerodux::test::ItemOffset(record, version.bytes());
    EXPECT_NE(at, std::string::npos);
    return {at + 1, at + version.bytes().size()};
  }

  AcDbDatabase db;
  std::string modifiedItems;  // the room controller's set of changed ids as filed
};

// Damages that reading took as other controllers: each is now kept as a proxy and saved
// unchanged, or (a bool byte) refused with the drawing. The value of an item follows its
// one-byte tag; a text's units follow its tag and count (five bytes).
TEST_F(ControllerDamage, PlantedDamagesOfTheControllersAreKeptOrRefused) {
  using aerodux::test::ItemBit;
  using aerodux::test::Utf16;
  const std::string image = Image();
  const auto room = aerodux::test::FirstRecordOf(image, L"MvAcRoomTextController");
  const auto text = aerodux::test::FirstRecordOf(image, L"MvAcTextController");
  AcDbDwgByteFiler flags(AcDb::kFileFiler, &db);  // the suspension flag and the two state flags
  flags.writeInt32(0);
  flags.writeInt32(1);
  flags.writeInt32(1);
  AcDbDwgByteFiler settings(AcDb::kFileFiler, &db);  // the text settings' version and first int
  settings.writeInt32(600);
  settings.writeInt32(2);
  AcDbDwgByteFiler literal(AcDb::kFileFiler, &db);  // a pattern's first item: a literal
  literal.writeInt32(1);
  literal.writeString(L"Flow: ");
  AcDbDwgByteFiler rowLine(AcDb::kFileFiler, &db);  // the first row line's row and flag
  rowLine.writeInt32(0);
  rowLine.writeBool(true);
  aerodux::test::ExpectPlantedDamages(
      image, room,
      {
          // 1 becomes 3, which reading took as set and saving wrote as 1.
          {"a state flag", {ItemBit(room, flags.bytes(), 5 + 1, 1)}, ReopenOutcome::kKept},
          // The high byte of 'A' set: a character the code page lacks, read as '?'.
          {"a row key", {ItemBit(room, Utf16("Area"), 1, 7)}, ReopenOutcome::kKept},
          // The first changed id's handle raised above the second's: the set would
          // write them the other way round.
          {"a set out of order", {ItemBit(room, modifiedItems, 5 + 1, 7)}, ReopenOutcome::kKept},
      });
  aerodux::test::ExpectPlantedDamages(
      image, text,
      {
          {"the text settings' version", {ItemBit(text, settings.bytes(), 1, 3)}, ReopenOutcome::kKept},
          // 1 becomes 3, which reading took as a literal and saving wrote as 1.
          {"a pattern item's kind", {ItemBit(text, literal.bytes(), 1, 1)}, ReopenOutcome::kKept},
          {"a text", {ItemBit(text, Utf16("first"), 1, 6)}, ReopenOutcome::kKept},
          // 1 becomes 3 in a bool, which reading took as true and saving wrote as 1.
          {"a bool", {ItemBit(text, rowLine.bytes(), 5 + 1, 1)}, ReopenOutcome::kRefused},
      });
}

// The suspension flag is its kind's: the last record read sets it, and every record is
// written with it. A damaged flag of the first of two product-text records (0 become
// 0x00040000) was saved as the 0 the second left; it is kept unread.
TEST_F(ControllerDamage, AFlagOfTheControllersKindOutOfItsRangeIsKeptUnread) {
  for (int i = 0; i < 2; ++i) {
    auto* text = new MvAcTextController;
    text->productIds = {Line(10 + i)};
    text->textBlockId = Line(20 + i);
    AddTextControllerToDictionary(&db, text);
    text->close();
  }
  const std::string image = acdb_detail::DrawingFileBytes(db);
  const auto first = aerodux::test::FirstRecordOf(image, L"MvAcTextController");
  AcDbDwgByteFiler flags(AcDb::kFileFiler, &db);  // the suspension flag and the two state flags
  flags.writeInt32(0);
  flags.writeInt32(0);
  flags.writeInt32(1);
  aerodux::test::ExpectPlantedDamages(
      image, first,
      {{"the suspension flag", {aerodux::test::ItemBit(first, flags.bytes(), 1 + 2, 2)}, ReopenOutcome::kKept}});
}

TEST_F(ControllerDamage, ADamagedControllerIsRefusedOrKeptNeverRewritten) {
  const std::string image = Image();
  std::string message;
  ASSERT_EQ(aerodux::test::OpenAndSave(image, message), ReopenOutcome::kKept) << message;
  for (const wchar_t* className : {L"MvAcRoomTextController", L"MvAcTextController"}) {
    const aerodux::test::ImageRecord record = aerodux::test::FirstRecordOf(image, className);
    ASSERT_NE(record.handle, 0u);
    const std::vector<std::string> rewritten =
        aerodux::test::RewrittenDamages(image, record, 150, {VersionValue(record)});
    EXPECT_TRUE(rewritten.empty()) << rewritten.size() << " rewritten:\n" << ::testing::PrintToString(rewritten);
  }
}

}  // namespace
