// What the text controllers do when an object they watch is changed or erased: the
// room controller records changes, lets erased products go and erases itself with its
// text; the product controller drops the row lines whose polylines were erased; either
// kind ignores everything while its suspension flag is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbPolyline.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "room_text/AddIfLine.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"

namespace {

// The drawing and its objects are made anew for each test, while the last command and the
// suspension flags are statics that outlive it. Tests build a controller, register it with Watch,
// then change objects with Erase or Touch and inspect the result through Look.
class ControllerNotify : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClassesWithTextControllers(); }
  // ASuspendedKindIgnoresNotificationsUntilARecordClearsItsFlag ends with both flags at 1; left
  // standing, they would make the controllers of later tests ignore everything.
  ~ControllerNotify() override {
    MvAcEntityEditReactor::strLastCommand.clear();
    MvAcTextController::suspensionFlag = 0;
    MvAcRoomTextController::suspensionFlag = 0;
  }

  AcDbObjectId Line(double y) {
    return hosttest::Append(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)));
  }
  AcDbObjectId Polyline() {
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(1, 0));
    return hosttest::Append(db, polyline);
  }
  AcDbObjectId Product(double x) { return hosttest::AppendProduct(db, hosttest::NewTestProduct(x)); }

  // Adds the controller to the drawing and makes it the reactor of every id; what it
  // recorded of the closing of those objects is cleared.
  AcDbObjectId Watch(AcDbObject* controller, const std::vector<AcDbObjectId>& ids) {
    if (auto* room = MvAcRoomTextController::cast(controller)) {
      AddRoomTextControllerToDictionary(&db, room);
    } else {
      AddTextControllerToDictionary(&db, MvAcTextController::cast(controller));
    }
    // The id exists only once the controller is in its dictionary, and it has to be taken before
    // close, after which the pointer must not be used.
    const AcDbObjectId id = controller->objectId();
    controller->close();
    for (const AcDbObjectId& watched : ids) {
      AcDbObject* object = nullptr;
      // EXPECT rather than ASSERT, since the fatal form returns without a value and so doesn't
      // compile in a function that returns an id.
      EXPECT_EQ(acdbOpenObject(object, watched, AcDb::kForWrite), Acad::eOk);
      object->addPersistentReactor(id);
      object->close();
    }
    // Opening as the room class fails for a product controller, so its modifiedIds are not cleared
    // here.
    if (MvAcRoomTextController* room = nullptr; acdbOpenObject(room, id, AcDb::kForWrite) == Acad::eOk) {
      room->modifiedIds.clear();
      room->close();
    }
    return id;
  }
  // A room controller over two products, a text block, a row text, a leader line, a
  // further entity and a frame.
  AcDbObjectId Room() {
    // Every id named in a field is also passed to Watch. A field alone brings no notification, and
    // a reactor alone is ignored, as the test with the unwatched line shows.
    auto* room = new MvAcRoomTextController;
    room->productIds = {products[0], products[1]};
    room->textBlockId = block;
    room->textIds = {row};
    room->leaderId = leader;
    room->extraIds = {extra};
    room->frameIds = {frame};
    return Watch(room, {products[0], products[1], block, row, leader, extra, frame});
  }
  static void Erase(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->erase(), Acad::eOk);
    object->close();
  }
  static void Touch(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    // Marks the object as modified without altering its geometry, which is enough for its reactors
    // to be told when it closes.
    object->assertWriteEnabled();
    object->close();
  }
  template <class Controller, class Check>
  void Look(const AcDbObjectId& id, Check check) {
    Controller* controller = nullptr;
    // The last argument opens erased objects too; without it a controller that erased itself could
    // not be examined.
    ASSERT_EQ(acdbOpenObject(controller, id, AcDb::kForRead, true), Acad::eOk);
    check(*controller);
    controller->close();
  }
  // Reads a record of the kind carrying the suspension flag into a scratch controller.
  template <class Controller>
  void ReadFlag(Adesk::Int32 flag) {
    // The static is set only while the record is written and restored before reading, so the final
    // check shows that dwgInFields set it. The flag then stays as read, which is how the tests
    // suspend and release a kind.
    const int before = Controller::suspensionFlag;
    Controller::suspensionFlag = flag;
    AcDbDwgByteFiler record(AcDb::kFileFiler, &db);
    Controller().dwgOutFields(&record);
    Controller::suspensionFlag = before;
    Controller scratch;
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record.bytes());
    EXPECT_EQ(scratch.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(Controller::suspensionFlag, flag);
  }

  // Must stay the first member: the initializers below append to it, and members are initialized
  // in the order of their declaration.
  AcDbDatabase db;
  std::vector<AcDbObjectId> products = {Product(0), Product(1)};
  AcDbObjectId block = Line(0), row = Line(1), leader = Line(2), extra = Line(3), frame = Polyline();
};

// With "both products" the first erase leaves one product and the second none, whereupon the
// controller goes too, with both ids still in modifiedIds (0 left, 2 changed). Under another
// command or none, the ids stay in productIds and are only recorded. An erased frame leaves
// frameIds whatever the command and is not recorded.
TEST_F(ControllerNotify, TheRoomControllerAndWhatIsErased) {
  struct Case {
    const char* what;
    const char* command;
    std::vector<int> erased;  // 0, 1 products; 2 block, 3 row, 4 leader, 5 further, 6 frame
    bool controllerErased;
    std::size_t productsLeft;
    std::size_t changed;
    std::size_t frames;
  };
  const Case cases[] = {
      {"one of two products", "ERASE", {0}, false, 1, 1, 1},
      {"both products", "ERASE", {0, 1}, true, 0, 2, 1},
      {"the text block", "ERASE", {2}, true, 2, 1, 1},
      {"a row text", "ERASE", {3}, true, 2, 1, 1},
      {"the leader line", "ERASE", {4}, true, 2, 1, 1},
      {"a further entity", "ERASE", {5}, true, 2, 1, 1},
      {"a product by another command", "UNDO", {0}, false, 2, 1, 1},
      {"a product with no command", "", {0, 1}, false, 2, 2, 1},
      {"the frame", "ERASE", {6}, false, 2, 0, 0},
      {"the frame by another command", "MOVE", {6}, false, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs live objects of its own, since the one before erased some. Earlier
    // controllers stay in the drawing but watch only their own objects.
    products = {Product(0), Product(1)};
    block = Line(0), row = Line(1), leader = Line(2), extra = Line(3), frame = Polyline();
    // The order has to match the numbers used in Case::erased.
    const std::vector<AcDbObjectId> ids = {products[0], products[1], block, row, leader, extra, frame};
    const AcDbObjectId room = Room();
    MvAcEntityEditReactor::strLastCommand = c.command;
    for (const int index : c.erased) Erase(ids[static_cast<std::size_t>(index)]);
    Look<MvAcRoomTextController>(room, [&](const MvAcRoomTextController& controller) {
      EXPECT_EQ(controller.isErased(), c.controllerErased);
      EXPECT_EQ(controller.productIds.size(), c.productsLeft);
      EXPECT_EQ(controller.modifiedIds.size(), c.changed);
      EXPECT_EQ(controller.frameIds.size(), c.frames);
    });
  }
}

TEST_F(ControllerNotify, TheRoomControllerRecordsChangesAndIgnoresWhatItDoesNotWatch) {
  const AcDbObjectId room = Room();
  const AcDbObjectId other = Line(9);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, other, AcDb::kForWrite), Acad::eOk);
  // The line gets the controller as its reactor but stands in none of its fields, so even its
  // erasure under ERASE must neither be recorded nor erase the controller.
  object->addPersistentReactor(room);
  object->close();
  MvAcEntityEditReactor::strLastCommand = "ERASE";
  Erase(other);
  Touch(products[1]);
  // A changed frame is recorded, unlike an erased one, and keeps its place in frameIds.
  Touch(frame);
  Look<MvAcRoomTextController>(room, [&](const MvAcRoomTextController& controller) {
    EXPECT_FALSE(controller.isErased());
    EXPECT_EQ(controller.modifiedIds, (std::set<AcDbObjectId>{products[1], frame}));
    EXPECT_EQ(controller.productIds.size(), 2u);
    EXPECT_EQ(controller.frameIds.size(), 1u);
    EXPECT_FALSE(controller.isWriteEnabled());
  });
  // An erased controller is told nothing more.
  Erase(block);
  // Were the controller still listening, this erase under ERASE would bring productIds down to 1.
  Erase(products[1]);
  Look<MvAcRoomTextController>(room, [&](const MvAcRoomTextController& controller) {
    EXPECT_TRUE(controller.isErased());
    EXPECT_EQ(controller.productIds.size(), 2u);
  });
}

// Erasing a product or a row text under ERASE, which affects a room controller, leaves this kind
// untouched and unrecorded. Only the row line of the erased polyline goes; the other keeps its
// number 1 and is not renumbered.
TEST_F(ControllerNotify, TheProductControllerDropsTheRowLinesOfErasedPolylines) {
  const AcDbObjectId second = Polyline();
  auto* made = new MvAcTextController;
  made->productIds = {products[0]};
  made->textBlockId = block;
  made->textIds = {row};
  made->rowLines = {{frame, 0, true}, {second, 1, false}};
  const AcDbObjectId controller = Watch(made, {products[0], block, row, frame, second});
  MvAcEntityEditReactor::strLastCommand = "ERASE";
  Erase(products[0]);
  Erase(row);
  Erase(frame);
  Look<MvAcTextController>(controller, [&](const MvAcTextController& text) {
    EXPECT_FALSE(text.isErased());
    EXPECT_EQ(text.productIds, std::vector<AcDbObjectId>{products[0]});
    EXPECT_TRUE(text.modifiedIds.empty());
    EXPECT_EQ(text.rowLines, (std::vector<MvAcTextController::RowLine>{{second, 1, false}}));
  });
}

// The kinds are suspended in turn to show that each has a flag of its own: first the room
// controller misses an erased frame while the product controller drops its row line, then the room
// controller records a change while the other kind is suspended.
TEST_F(ControllerNotify, ASuspendedKindIgnoresNotificationsUntilARecordClearsItsFlag) {
  const AcDbObjectId room = Room();
  auto* made = new MvAcTextController;
  const AcDbObjectId line = Polyline();
  made->rowLines = {{line, 0, true}};
  const AcDbObjectId text = Watch(made, {line});

  ReadFlag<MvAcRoomTextController>(1);
  EXPECT_EQ(MvAcTextController::suspensionFlag, 0);
  Erase(frame);
  Erase(line);
  Look<MvAcRoomTextController>(room, [](const MvAcRoomTextController& c) { EXPECT_EQ(c.frameIds.size(), 1u); });
  Look<MvAcTextController>(text, [](const MvAcTextController& c) { EXPECT_TRUE(c.rowLines.empty()); });

  ReadFlag<MvAcRoomTextController>(0);
  ReadFlag<MvAcTextController>(1);
  Touch(products[0]);
  Look<MvAcRoomTextController>(room, [&](const MvAcRoomTextController& c) {
    EXPECT_EQ(c.modifiedIds, std::set<AcDbObjectId>{products[0]});
  });
  // The flag is written with every record of its kind.
  MvAcRoomTextController::suspensionFlag = 1;
  Look<MvAcRoomTextController>(room, [&](const MvAcRoomTextController& c) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, &db);
    c.dwgOutFields(&out);
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, out.bytes());
    // Zeroed between writing and reading, so that the 1 found afterwards can only come from the
    // record.
    MvAcRoomTextController::suspensionFlag = 0;
    MvAcRoomTextController copy;
    ASSERT_EQ(copy.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(MvAcRoomTextController::suspensionFlag, 1);
  });
}

// A controller that is not in a drawing yet is told nothing.
TEST_F(ControllerNotify, ANewControllerIgnoresNotifications) {
  MvAcRoomTextController room;
  room.productIds = {products[0]};
  AcDbObject* product = nullptr;
  ASSERT_EQ(acdbOpenObject(product, products[0], AcDb::kForRead), Acad::eOk);
  // Called directly, as an object outside a drawing has no id to register as a reactor. The
  // product is in productIds, so a controller in a drawing would have recorded it.
  room.modified(product);
  product->close();
  EXPECT_TRUE(room.modifiedIds.empty());
}

// The result tells whether the entity was appended; a polyline and a null pointer give false and
// leave the list alone, so just the one line is in it at the end.
TEST(AddIfLine, TakesLinesOnly) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbPolyline polyline;
  std::vector<AcDbLine*> lines;
  EXPECT_FALSE(AddIfLine(&polyline, lines));
  EXPECT_FALSE(AddIfLine(nullptr, lines));
  EXPECT_TRUE(AddIfLine(&line, lines));
  EXPECT_EQ(lines, std::vector<AcDbLine*>{&line});
}

}  // namespace
