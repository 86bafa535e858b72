// Room creation and selection run as a command would run them, with scripted answers:
// the rectangle and polyline input with their prompts, the trace of the polyline, the new
// room's elevation, layer and selection, and the picks of one or all rooms.
//
// The boundary input offered first is kept between runs: every case that switches to
// the polyline input switches back before it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpaceTestSupport.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "arx/AcEdSelection.h"
#include "host/MvAcLayers.h"
#include "room_text/MvAcSpaceFactory.h"
#include "room_text/MvAcSpaceSelection.h"

namespace {

using space_test::NewRoom;
using Points = std::vector<AcGePoint2d>;

// Each test runs a command on a fresh drawing with answers separated by semicolons, then checks
// the printed prompts and what model space holds. Coordinates answer point prompts and single
// letters choose a keyword.
class SpaceCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { space_test::RegisterSpace(); }
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // A value other than zero shows that new rooms and the polyline trace take their height from
    // the drawing.
    db.setElevation(12.5);
  }
  void TearDown() override {
    // Both globals are reset before the members input and db are destroyed, so neither is left
    // referring to a dead object.
    acedSetInputSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  // Runs the body with the answers; what it printed.
  template <class Body>
  std::string Run(const std::string& answers, Body body) {
    return space_test::RunWithAnswers(input, answers, body);
  }
  std::string Create(const std::string& answers) {
    return Run(answers, [] { CreateSpace(); });
  }

  // The entities of model space that are not erased.
  std::vector<AcDbObjectId> ModelSpace() {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getSymbolTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : model->entityIds()) {
      // An erased entity keeps its id in the drawing, so without this test an erased trace would
      // still be counted.
      if (!id.isErased()) ids.push_back(id);
    }
    model->close();
    return ids;
  }
  // The one room of model space, or null.
  AcDbObjectId OnlyRoom() {
    std::vector<AcDbObjectId> rooms;
    for (const AcDbObjectId& id : ModelSpace()) {
      // Entities that do not open as a room are skipped, and each opened one is closed at once so
      // that a later open for write is not refused.
      if (MvAcSpace* room = OpenMvAcSpace(id, AcDb::kForRead)) {
        rooms.push_back(id);
        room->close();
      }
    }
    // This check does not stop the helper: with several rooms the test fails but still gets the
    // first id.
    EXPECT_LE(rooms.size(), 1u);
    return rooms.empty() ? AcDbObjectId::kNull : rooms[0];
  }
  // Positions of the prompts in the printed text, in order; npos for one missing.
  static bool PromptsInOrder(const std::string& printed, const std::vector<std::string>& prompts) {
    size_t at = 0;
    for (const std::string& prompt : prompts) {
      // The search goes on behind the previous match, so a prompt listed twice must also be
      // printed twice. Other text may stand between two prompts.
      at = printed.find(prompt, at);
      if (at == std::string::npos) return false;
      at += prompt.size();
    }
    return true;
  }
  static size_t Count(const std::string& printed, const std::string& text) {
    size_t count = 0;
    for (size_t at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1)) ++count;
    return count;
  }
  // The entities of the pick-first set.
  static std::vector<AcDbObjectId> PickFirst() {
    std::vector<AcDbObjectId> ids;
    ads_name set;
    // "_I" asks for the implied selection, the one made before a command starts. Without one the
    // call does not return RTNORM and the list stays empty.
    if (acedSSGet(L"_I", nullptr, nullptr, nullptr, set) != RTNORM) return ids;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      acedSSName(set, i, entity);
      AcDbObjectId id;
      acdbGetObjectId(id, entity);
      ids.push_back(id);
    }
    // A selection set belongs to the caller until it is freed, and the host allows only a limited
    // number at once.
    acedSSFree(set);
    return ids;
  }
  // Leaves the polyline input for the rectangle input again.
  void BackToRectangles() {
    // The script ends after the keyword, so no room is made. The polyline prompt must appear,
    // which also proves that the polyline input was still the one offered first.
    const std::string printed = Create("R");
    EXPECT_NE(printed.find("\n[Rectangle.]Start point..."), std::string::npos) << printed;
  }

  AcDbDatabase db;
  AcEdInputSource input = AcEdInputSource::FromInline("");
};

TEST_F(SpaceCommands, ARectangleMakesASelectedRoomAtTheElevationOnItsLayer) {
  const std::string printed = Create("0,0;4000,3000");
  EXPECT_TRUE(PromptsInOrder(printed, {"\n[Poly.]Lower left corner...", "\nUpper right corner..."})) << printed;
  const AcDbObjectId id = OnlyRoom();
  ASSERT_FALSE(id.isNull());
  // The vertices run from the first corner along x to the second corner's x, then to the second
  // corner, then back to the first corner's x.
  EXPECT_EQ(space_test::Vertices(id), (Points{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}));
  MvAcSpace* room = OpenMvAcSpace(id, AcDb::kForRead);
  EXPECT_EQ(room->GetSpace()->elevation, 12.5);
  EXPECT_EQ(room->layer(), L"AeroduxSpace");
  room->close();
  EXPECT_EQ(PickFirst(), std::vector<AcDbObjectId>{id});
}

TEST_F(SpaceCommands, TheRectangleKeepsTheOrderOfItsCorners) {
  Create("4000,3000;0,0");
  // The same rule from the other end: the second vertex takes x 0 from the second corner and y
  // 3000 from the first.
  EXPECT_EQ(space_test::Vertices(OnlyRoom()), (Points{{4000, 3000}, {0, 3000}, {0, 0}, {4000, 0}}));
}

TEST_F(SpaceCommands, CornersCloserThanOneOrACancelMakeNoRoomAndNoMessage) {
  // In turn: corners only 0.5 apart, input ending after one corner, no input at all, and an answer
  // that is not a point.
  for (const char* answers : {"0,0;0.5,0", "0,0", "", "0,0;X"}) {
    const std::string printed = Create(answers);
    EXPECT_TRUE(OnlyRoom().isNull()) << answers;
    EXPECT_EQ(printed.find("Invalid boundary"), std::string::npos) << printed;
  }
}

TEST_F(SpaceCommands, ALockedRoomLayerIsUnlockedFirst) {
  // The layer is made beforehand so that the command finds it already there and locked.
  MvAcCreateLayer(&db, "AeroduxSpace");
  AcDbLayerTable* layers = nullptr;
  AcDbLayerTableRecord* layer = nullptr;
  db.getSymbolTable(layers, AcDb::kForRead);
  layers->getAt(L"AeroduxSpace", layer, AcDb::kForWrite);
  layer->setIsLocked(true);
  layer->close();
  // Layer and table are both closed before the command runs, since it must open the layer for
  // write to unlock it.
  layers->close();
  Create("0,0;100,100");
  ASSERT_FALSE(OnlyRoom().isNull());
  db.getSymbolTable(layers, AcDb::kForRead);
  layers->getAt(L"AeroduxSpace", layer, AcDb::kForRead);
  EXPECT_FALSE(layer->isLocked());
  layer->close();
  layers->close();
}

TEST_F(SpaceCommands, PolylinePointsClosedMakeATriangleAndThePolylineInputStaysChosen) {
  const std::string printed = Create("P;0,0;1000,0;1000,1000;C");
  EXPECT_TRUE(PromptsInOrder(printed, {"\n[Poly.]Lower left corner...", "\n[Rectangle.]Start point...",
                                       "\n[Rectangle.]Next point...", "\n[Rectangle./Undo.]Next point...",
                                       "\n[Rectangle./Undo./Close.]Next point..."}))
      << printed;
  // Only the third point makes a valid boundary, and C answers that very prompt, so the keyword is
  // printed a single time.
  EXPECT_EQ(Count(printed, "/Close."), 1u) << "offered once the points close a valid boundary";
  const AcDbObjectId id = OnlyRoom();
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(space_test::Vertices(id), (Points{{0, 0}, {1000, 0}, {1000, 1000}}));
  EXPECT_EQ(ModelSpace().size(), 1u) << "the trace is erased";
  BackToRectangles();
}

TEST_F(SpaceCommands, CloseIsNoAnswerBeforeTheBoundaryIsValid) {
  // The first C comes after two points, where Close is not offered. It is passed over, and (1000,
  // 1000) still becomes the third vertex.
  const std::string printed = Create("P;0,0;1000,0;C;1000,1000;C");
  EXPECT_EQ(space_test::Vertices(OnlyRoom()), (Points{{0, 0}, {1000, 0}, {1000, 1000}}));
  // Printed once after (1000, 0) and once more after the early C. The prompt after the third point
  // contains "/Close." and does not match.
  EXPECT_EQ(Count(printed, "\n[Rectangle./Undo.]Next point..."), 2u) << "asked again: " << printed;
  BackToRectangles();
}

TEST_F(SpaceCommands, UndoTakesTheLastPointAndHidesItselfUntilANewOne) {
  // U removes (500, 500) and leaves only the start point, so Undo disappears from the prompt until
  // (1000, 0) is fixed. A point that survived the undo would show as a fourth vertex.
  const std::string printed = Create("P;0,0;500,500;U;1000,0;1000,1000;C");
  EXPECT_TRUE(PromptsInOrder(printed, {"\n[Rectangle./Undo.]Next point...", "\n[Rectangle.]Next point...",
                                       "\n[Rectangle./Undo.]Next point..."}))
      << printed;
  EXPECT_EQ(space_test::Vertices(OnlyRoom()), (Points{{0, 0}, {1000, 0}, {1000, 1000}}));
  BackToRectangles();
}

TEST_F(SpaceCommands, ACrossingPointStaysTheMovingVertex) {
  // (500, -500) makes the third edge cross the first: the next point replaces it.
  const std::string printed = Create("P;0,0;1000,0;1000,1000;500,-500;0,1000;C");
  EXPECT_EQ(space_test::Vertices(OnlyRoom()), (Points{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
  // Close is offered after (1000, 1000) and again after (0, 1000), but not while the crossing
  // point is the last one.
  EXPECT_EQ(Count(printed, "/Close."), 2u) << printed;
  BackToRectangles();
}

TEST_F(SpaceCommands, AnEmptyAnswerAddsNoPoint) {
  // Two semicolons in a row give an empty answer. Had it repeated the previous point, the room
  // would have more than three vertices.
  Create("P;0,0;;1000,0;;1000,1000;C");
  EXPECT_EQ(space_test::Vertices(OnlyRoom()), (Points{{0, 0}, {1000, 0}, {1000, 1000}}));
  BackToRectangles();
}

TEST_F(SpaceCommands, TheTraceShowsTheFixedPointsInReverseAndGoesWithTheJig) {
  MvSpace record;
  {
    // The jig lives in an inner block so that model space can be examined both while it exists and
    // after its destructor has run.
    MvAcSpaceFactory::SpacePolylineJig jig;
    Run("0,0;1000,0;1000,1000", [&] { EXPECT_FALSE(RunSpacePolylineJig(jig, record)) << "the input ended"; });
    // The run also returned false, so this flag is what separates a cancel from a switch to the
    // rectangle input.
    EXPECT_FALSE(jig.RectangleRequested());
    const std::vector<AcDbObjectId> ids = ModelSpace();
    ASSERT_EQ(ids.size(), 1u);
    AcDbPolyline* trace = nullptr;
    ASSERT_EQ(acdbOpenObject(trace, ids[0], AcDb::kForRead), Acad::eOk);
    Points points;
    for (unsigned int i = 0; i < trace->numVerts(); ++i) {
      AcGePoint2d point;
      trace->getPointAt(i, point);
      points.push_back(point);
    }
    // The newest point comes first: the answers were (0, 0), (1000, 0), (1000, 1000).
    EXPECT_EQ(points, (Points{{1000, 1000}, {1000, 0}, {0, 0}}));
    EXPECT_EQ(trace->elevation(), 12.5);
    // The trace has to be closed before the block ends, because an entity still open for read
    // cannot be opened for write and erased.
    trace->close();
  }
  EXPECT_TRUE(ModelSpace().empty()) << "erased when the jig goes, on cancel too";
  // A cancelled run leaves the caller's record without any vertices.
  EXPECT_TRUE(record.boundary.empty());
}

TEST_F(SpaceCommands, AnInvalidRecordIsRefusedWithAMessage) {
  MvSpace record;
  // Two vertices enclose no area, so the record must be turned down before anything is appended.
  record.boundary = {{{0, 0}, 0}, {{10, 0}, 0}};
  const std::string printed = Run("", [&] { CreateSpaceEntity(record); });
  EXPECT_EQ(printed, "\nInvalid boundary");
  EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(SpaceCommands, AppendingToNoDrawingFails) {
  // The line is on the stack, which is only right because the append fails: an entity added to a
  // drawing belongs to that drawing.
  AcDbLine line;
  EXPECT_FALSE(AppendToModelSpace(nullptr, &line));
}

TEST_F(SpaceCommands, SelectSpacePicksARoomAndNothingElse) {
  const AcDbObjectId room = space_test::AppendRoom(db, NewRoom({{100, 100}, {400, 100}, {400, 300}, {100, 300}}, "R"));
  const AcDbObjectId line = aerodux::test::Append(db, new AcDbLine(AcGePoint3d(600, 100, 0), AcGePoint3d(600, 300, 0)));
  MvAcSpace* picked = nullptr;
  // (100, 200) lies on the room's left edge, which runs from y 100 to y 300.
  const std::string printed = Run("100,200", [&] { picked = SelectSpace(); });
  EXPECT_NE(printed.find("\nSelect Space... "), std::string::npos) << printed;
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->objectId(), room);
  // SelectSpace hands the room over open, and closing it is up to the caller.
  picked->close();
  // The pointer still holds the room of the first pick, so the null below must come from this
  // call.
  Run("600,200", [&] { picked = SelectSpace(); });
  EXPECT_EQ(picked, nullptr);
  AcDbEntity* entity = nullptr;
  // Opening for write fails while anyone else has the entity open, so success shows that the
  // rejected pick was closed.
  EXPECT_EQ(acdbOpenObject(entity, line, AcDb::kForWrite), Acad::eOk) << "the line was closed again";
  if (entity != nullptr) entity->close();
  Run("", [&] { picked = SelectSpace(); });
  EXPECT_EQ(picked, nullptr);

  MvSpace record;
  bool copied = false;
  Run("400,200", [&] { copied = PickSpaceRecord(record); });
  EXPECT_TRUE(copied);
  EXPECT_EQ(record.GetProperties().GetValueString("Name"), "R");
  EXPECT_EQ(record.boundary.size(), 4u);
}

TEST_F(SpaceCommands, AllSelectsEveryRoomWhateverItsLayer) {
  for (const char* name : {"Locked", "Frozen"}) MvAcCreateLayer(&db, name);
  AcDbLayerTable* layers = nullptr;
  db.getSymbolTable(layers, AcDb::kForRead);
  AcDbLayerTableRecord* layer = nullptr;
  layers->getAt(L"Locked", layer, AcDb::kForWrite);
  layer->setIsLocked(true);
  layer->close();
  layers->getAt(L"Frozen", layer, AcDb::kForWrite);
  layer->setIsFrozen(true);
  layer->close();
  layers->close();
  std::vector<AcDbObjectId> ids;
  double x = 0;
  // Layer "0" exists in every drawing, while the other two were made above. The rooms stand 100
  // apart so that a later pick can hit just one.
  for (const wchar_t* layerName : {L"0", L"Locked", L"Frozen"}) {
    MvAcSpace* room = NewRoom({{x, 0}, {x + 10, 0}, {x, 10}});
    x += 100;
    room->setLayer(layerName);
    ids.push_back(space_test::AppendRoom(db, room));
  }
  aerodux::test::Append(db, new AcDbLine(AcGePoint3d(600, 100, 0), AcGePoint3d(600, 300, 0)));

  std::vector<MvAcSpace*> rooms;
  bool found = false;
  const std::string printed = Run("A", [&] { found = SelectSpaces(rooms); });
  EXPECT_NE(printed.find("\n[All.]/Select Space... "), std::string::npos) << printed;
  EXPECT_TRUE(found);
  std::vector<AcDbObjectId> selected;
  for (MvAcSpace* room : rooms) {
    selected.push_back(room->objectId());
    room->close();
  }
  // The rooms come in the order they were appended, those on the locked and frozen layers
  // included, and the line is left out.
  EXPECT_EQ(selected, ids);

  // These rooms are closed, so their pointers must not be used again.
  rooms.clear();
  Run("600,200", [&] { found = SelectSpaces(rooms); });
  EXPECT_FALSE(found);
  EXPECT_TRUE(rooms.empty());
  // (5, 0) lies on the first room's edge from (0, 0) to (10, 0), so one pick gives a list of one.
  Run("5,0", [&] { found = SelectSpaces(rooms); });
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0]->objectId(), ids[0]);
  rooms[0]->close();

  EXPECT_FALSE(GetAllSpaces(nullptr, rooms));
}

}  // namespace
