// The picks, windows, crossings, fences and snap searches that draw only the entities
// the index of extents gives take what drawing the whole drawing takes, on a generated
// drawing of duct runs of every family over straights in pairs, with lines, circles and
// a text among them: at random places, in plan (plan outlines) and in a 3D view, before
// and after entities are moved, copied, erased and the edits undone.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbExtentsIndex.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbText.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "arx/AcEdSelection.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"
#include "catalogue/MvProportions.h"
#include "outline/MvPreview2D.h"
#include "product/MvProduct.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "support/GeneratedDrawing.h"
#include "support/ModuleClasses.h"

namespace {

// Seeds both the lines, circles and text added to the drawing and the places asked about, so a
// failing question comes back at the same place on the next run. The edit test asks from kSeed +
// 1, so its places differ from those of the first test.
constexpr std::uint32_t kSeed = 11;
// The drawing reaches about 40 m up (its runs) and 20 m across (its pairs' rows).
constexpr double kReachX = 14000.0;
constexpr double kReachY = 42000.0;

std::string PointText(double x, double y) { return std::to_string(x) + "," + std::to_string(y); }

// The entities by class and handle, for the messages.
std::string Named(const std::vector<AcDbObjectId>& ids) {
  std::string names;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    // The last argument opens erased entities too, so an erased one that was wrongly taken still
    // appears in the message. An id that cannot be opened, such as the null id of a pick that
    // missed, adds nothing.
    if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) continue;
    names += acut_detail::WideToUtf8(entity->isA()->name()) + " " + acut_detail::WideToUtf8(id.handle().text()) + "; ";
    entity->close();
  }
  return names;
}
// Lets ExpectSame name the answer of a pick, which is one id, in the same way as the list a
// selection gives.
std::string Named(const AcDbObjectId& id) { return Named(std::vector<AcDbObjectId>{id}); }

// Each test gets a drawing of its own, which stays the working database until TearDown, because
// the selection calls are not told which drawing to ask. The questions are asked through the
// host's own entry points, with the replies to their prompts scripted in input.
class PickIndex : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    aerodux::test::RegisterModuleClasses();
    MvProduct::pProportions = &MvProportions::Instance();
  }
  // The preview is a setting of the whole program and a test may end with it on, so it is switched
  // off for whatever runs next.
  static void TearDownTestSuite() { SetupPreview2D(false); }

  void SetUp() override {
    MvAcMain::ProjSettings().entityResolution = 8;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    bench::AppendGeneratedRuns(db, 4 * bench::kRunLength, kSeed);
    bench::AppendStraightPairs(db, 40);
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> x(0, kReachX), y(0, kReachY);
    for (int i = 0; i < 10; ++i) {
      // The lines rise from 0 to 300, so in the 3D view their extents differ from their trace in
      // plan.
      AcDbEntity* added[] = {new AcDbLine(AcGePoint3d(x(random), y(random), 0), AcGePoint3d(x(random), y(random), 300)),
                             new AcDbCircle(AcGePoint3d(x(random), y(random), 0), AcGeVector3d::kZAxis, 400)};
      for (AcDbEntity* entity : added) {
        model->appendAcDbEntity(entity);
        entity->close();
      }
    }
    auto* text = new AcDbText(AcGePoint3d(x(random), y(random), 0), L"Supply");
    model->appendAcDbEntity(text);
    text->close();
    model->close();
  }
  void TearDown() override {
    // The host was given the address of the member input, so it must let go of it before the
    // fixture is destroyed.
    acedSetInputSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  // The answer of the question with the boxes and without them (the whole drawing drawn).
  template <class Answer>
  void ExpectSame(const Answer& answer, const std::string& what) {
    // The answer is asked for twice, so it must put the same question each time: callers draw
    // their random points beforehand and only capture them. Lists must agree in order as well as
    // in content. The boxes are switched on again before the comparison, so the next question
    // starts with them.
    const auto indexed = answer();
    db.extentsIndex().useBoxes(false);
    const auto scanned = answer();
    db.extentsIndex().useBoxes(true);
    EXPECT_EQ(indexed, scanned) << what << "\n with the boxes: " << Named(indexed) << "\n drawn whole: " << Named(scanned);
  }

  // Lists the entities in the order of the set and frees the set, which the caller must not use
  // afterwards.
  static std::vector<AcDbObjectId> Take(ads_name ss) {
    std::int32_t length = 0;
    acedSSLength(ss, &length);
    std::vector<AcDbObjectId> ids;
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      AcDbObjectId id;
      acedSSName(ss, i, entity);
      acdbGetObjectId(id, entity);
      ids.push_back(id);
    }
    acedSSFree(ss);
    return ids;
  }

  AcDbObjectId Picked(const std::string& line) {
    // The source is kept in the member because the host holds its address beyond this line. A new
    // one for each question also keeps unread input from reaching the next prompt.
    input = AcEdInputSource::FromInline(line);
    acedSetInputSource(&input);
    ads_name entity;
    ads_point point;
    AcDbObjectId id;
    if (acedEntSel(L"\nSelect: ", entity, point) == RTNORM) acdbGetObjectId(id, entity);
    return id;
  }
  std::vector<AcDbObjectId> Selected(const std::string& lines) {
    input = AcEdInputSource::FromInline(lines);
    acedSetInputSource(&input);
    ads_name ss;
    return acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) == RTNORM ? Take(ss) : std::vector<AcDbObjectId>{};
  }
  std::vector<AcDbObjectId> Fenced(const std::vector<AcGePoint3d>& points) {
    // The list has its full size from the start, so the addresses linked through rbnext stay
    // valid. Three points give list[0] to list[1] to list[2] to null. The vector owns the nodes,
    // so they are not released as a host's list would be.
    std::vector<resbuf> list(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      list[i].restype = RT3DPOINT;
      for (unsigned k = 0; k < 3; ++k) list[i].resval.rpoint[k] = points[i][k];
      list[i].rbnext = i + 1 < points.size() ? &list[i + 1] : nullptr;
    }
    ads_name ss;
    return acedSSGet(L"_F", list.data(), nullptr, nullptr, ss) == RTNORM ? Take(ss) : std::vector<AcDbObjectId>{};
  }

  // Random picks, snap searches, windows, crossings and fences over the drawing; the
  // number of picks that hit something.
  int Compare(std::mt19937& random, int questions) {
    // The places reach 500 beyond the drawing on each side, so questions also fall on its edges
    // and on empty ground.
    std::uniform_real_distribution<double> x(-500, kReachX + 500), y(-500, kReachY + 500);
    std::uniform_real_distribution<double> size(200, 6000);
    int hits = 0;
    for (int i = 0; i < questions; ++i) {
      const double px = x(random), py = y(random);
      const std::string point = PointText(px, py);
      ExpectSame([&] { return Picked(point); }, "pick at " + point);
      // Counts hits, so that callers can tell real agreement from two empty answers agreeing every
      // time.
      hits += Picked(point).isNull() ? 0 : 1;
      const ads_point at = {px, py, 0};
      ExpectSame([&] { return aced_detail::EntitiesNear(db, at, 6); }, "near " + point);
      const std::string corner = PointText(px + size(random), py + size(random));
      // With the point at 1000,2000 and sizes of 3000 and 500, the window runs from there to
      // 4000,2500. The crossing below takes the same rectangle from the opposite corner. The empty
      // entry at the end finishes the selection.
      ExpectSame([&] { return Selected("W;" + point + ";" + corner + ";;"); }, "window " + point + " " + corner);
      ExpectSame([&] { return Selected("C;" + corner + ";" + point + ";;"); }, "crossing " + corner + " " + point);
      const std::vector<AcGePoint3d> fence = {{px, py, 0}, {x(random), y(random), 0}, {x(random), y(random), 0}};
      ExpectSame([&] { return Fenced(fence); }, "fence from " + point);
    }
    return hits;
  }

  void ViewWhole(const AcGeVector3d& direction) {
    AcDbCurrentView& view = db.currentView();
    ASSERT_EQ(view.setViewDirection(direction), Acad::eOk);
    // The direction must be set first, since this transform depends on it. The centre is the
    // middle of the reach, 7000,21000, carried into the view's own coordinates.
    const AcGePoint3d onScreen = view.worldToDisplay() * AcGePoint3d(kReachX / 2, kReachY / 2, 0);
    view.setCenter(AcGePoint2d(onScreen.x, onScreen.y));
    // The size is 42000 / 3 = 14000, less than the drawing's reach in y, so questions are also
    // asked about places outside the view.
    ASSERT_EQ(view.setViewSize(kReachY / 3), Acad::eOk);
    // A wide pick box, so that many random picks hit (about 220 units).
    resbuf pickbox{};
    pickbox.restype = RTSHORT;
    pickbox.resval.rint = 12;
    ASSERT_EQ(acedSetVar(L"PICKBOX", &pickbox), RTNORM);
  }

  AcDbDatabase db;
  AcEdInputSource input = AcEdInputSource::FromInline("");
};

TEST_F(PickIndex, TakesWhatTheWholeDrawingDrawnTakesInPlanAndIn3d) {
  std::mt19937 random(kSeed);
  for (const bool outlines : {true, false}) {
    SetupPreview2D(outlines);
    ViewWhole(AcGeVector3d::kZAxis);
    EXPECT_GT(Compare(random, 60), 5) << "the picks find entities";
  }
  // The loop ended with the outlines off, and the generator runs on, so this view is asked at new
  // places.
  ViewWhole(AcGeVector3d(1, -1, 1));
  EXPECT_GT(Compare(random, 60), 3);
}

TEST_F(PickIndex, FollowsMovesCopiesErasuresAndTheirUndo) {
  SetupPreview2D(true);
  ViewWhole(AcGeVector3d::kZAxis);
  std::mt19937 random(kSeed + 1);
  // Without questions before the edits, the index could first be made from the edited drawing, and
  // its following of changes would go untested.
  Compare(random, 5);  // the index is made
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  db.getBlockTable(blocks, AcDb::kForRead);
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  // The ids are copied out and the block closed, because cloning into it below needs to open it
  // for write.
  const std::vector<AcDbObjectId> ids = model->entityIds();
  const AcDbObjectId owner = model->objectId();
  model->close();
  ASSERT_GT(ids.size(), 30U);
  db.undoLog().beginGroup(L"EDITS");
  // Every seventh entity is edited, alternately moved and erased: 0, 14 and 28 move, 7 and 21 go.
  for (size_t i = 0; i < ids.size(); i += 7) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, ids[i], AcDb::kForWrite), Acad::eOk);
    if (i % 2 == 0) {
      entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(3000, 1500, 0)));
    } else {
      entity->erase();
    }
    entity->close();
  }
  AcDbObjectIdArray copied;
  // Neither 3 nor 10 is a multiple of 7, so both originals are still in place and unerased when
  // copied.
  copied.append(ids[3]);
  copied.append(ids[10]);
  AcDbIdMapping map;
  ASSERT_EQ(db.deepCloneObjects(copied, owner, map), Acad::eOk);
  for (size_t i = 0; i < map.size(); ++i) {
    AcDbEntity* copy = nullptr;
    // The map may also pair objects that came along with the copied ones; only the copies asked
    // for are moved.
    if (!map.at(i).isPrimary() || acdbOpenObject(copy, map.at(i).value(), AcDb::kForWrite) != Acad::eOk) continue;
    copy->transformBy(AcGeMatrix3d::translation(AcGeVector3d(-2000, 800, 0)));
    copy->close();
  }
  db.undoLog().endGroup();
  Compare(random, 40);
  // One step takes back the moves, erasures and copies together, as they share a group. The index
  // must then give the old places again and drop the copies.
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  Compare(random, 40);
}

}  // namespace
