// The drawing preparer: the host hands it the entities it is about to draw, before the
// first is drawn, for a regeneration and for the proxy graphics of a save and of a DXF
// file; without one installed nothing is called.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "acge/AcGeContext.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcEdStatusBar.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiRegenerationMeter.h"
#include "arx/AcGiViewport.h"
#include "support/TestSupport.h"

namespace {

struct Call {
  std::vector<AcDbObjectId> ids;
  AcGiRegenType type;
  bool entitiesClosed;  // every entity could be opened for write: none was open
  std::optional<AcGeVector3d> eyeZ;  // the viewport's eye z axis in world, without one none
};

// Records every call; the entities given, whether each could be opened for write.
class RecordingPreparer : public AcGiDrawingPreparer {
 public:
  void prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                       const AcGiViewport* viewport) override {
    bool closed = true;
    for (const AcDbObjectId& id : ids) {
      AcDbObject* object = nullptr;
      if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
      const bool entity = AcDbEntity::cast(object) != nullptr;
      object->close();
      if (!entity) continue;
      AcDbObject* writable = nullptr;
      if (acdbOpenObject(writable, id, AcDb::kForWrite) == Acad::eOk) {
        writable->close();
      } else {
        closed = false;
      }
    }
    std::optional<AcGeVector3d> eyeZ;
    if (viewport != nullptr) {
      AcGeMatrix3d eyeToWorld;
      viewport->getEyeToWorldTransform(eyeToWorld);
      eyeZ = eyeToWorld * AcGeVector3d::kZAxis;
    }
    calls.push_back({ids, type, closed, eyeZ});
  }
  std::vector<Call> calls;
};

class DrawingPreparer : public ::testing::Test {
 protected:
  void SetUp() override {
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    for (double r : {1.0, 2.0}) {
      auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, r);
      ASSERT_EQ(model->appendAcDbEntity(circles.emplace_back(), circle), Acad::eOk);
      circle->close();
    }
    model->close();
    acgiSetDrawingPreparer(&preparer);
  }
  void TearDown() override { acgiSetDrawingPreparer(nullptr); }

  bool HoldsCircles(const Call& call) const {
    return std::all_of(circles.begin(), circles.end(), [&](const AcDbObjectId& id) {
      return std::find(call.ids.begin(), call.ids.end(), id) != call.ids.end();
    });
  }

  AcDbDatabase db;
  std::vector<AcDbObjectId> circles;
  RecordingPreparer preparer;
  aerodux::test::TempDir dir{"aerodux-preparer"};
};

TEST_F(DrawingPreparer, ARegenerationHandsOverModelSpaceInItsOrderAndItsViewportBeforeDrawing) {
  AcGiGeometryRecorder recorder;
  const AcGeVector3d view = AcGeVector3d(1, 1, 1).normal();
  AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(view), recorder, kAcGiHideOrShadeCommand);
  ASSERT_EQ(preparer.calls.size(), 1u);
  EXPECT_EQ(preparer.calls[0].ids, circles);
  EXPECT_EQ(preparer.calls[0].type, kAcGiHideOrShadeCommand);
  EXPECT_TRUE(preparer.calls[0].entitiesClosed);
  ASSERT_TRUE(preparer.calls[0].eyeZ.has_value());
  EXPECT_TRUE(preparer.calls[0].eyeZ->isEqualTo(view, AcGeContext::gTol));
  EXPECT_FALSE(recorder.items().empty());
}

TEST_F(DrawingPreparer, ASaveAndADxfFileHandOverEveryObjectForProxyGraphics) {
  ASSERT_EQ(db.saveAs((dir / "d.drw").wstring().c_str()), Acad::eOk);
  ASSERT_EQ(db.dxfOut((dir / "d.dxf").wstring().c_str()), Acad::eOk);
  ASSERT_EQ(preparer.calls.size(), 2u);
  for (const Call& call : preparer.calls) {
    EXPECT_EQ(call.type, kAcGiSaveWorldDrawForProxy);
    EXPECT_TRUE(HoldsCircles(call));
    EXPECT_TRUE(call.entitiesClosed);
    EXPECT_FALSE(call.eyeZ.has_value());
  }
}

TEST_F(DrawingPreparer, RemovedItIsCalledNoMore) {
  EXPECT_EQ(acgiSetDrawingPreparer(nullptr), &preparer);
  AcGiGeometryRecorder recorder;
  AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(AcGeVector3d::kZAxis), recorder);
  ASSERT_EQ(db.saveAs((dir / "d.drw").wstring().c_str()), Acad::eOk);
  EXPECT_TRUE(preparer.calls.empty());
}

// A preparer that reports its first drawing prepared from a thread of its own and every
// other one from the main thread, as a preparer building on the machine's cores does.
class ReportingPreparer : public AcGiDrawingPreparer {
 public:
  void prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType, const AcGiViewport*) override {
    if (ids.empty()) return;
    std::thread([] { acgiDrawingPrepared(); }).join();
    for (size_t i = 1; i < ids.size(); ++i) acgiDrawingPrepared();
  }
};

std::vector<AcEdStatusBarState> shownStates;
void RecordState(const AcEdStatusBarState& state) { shownStates.push_back(state); }

// The regeneration's progress meter, seen through the status bar's changes.
class RegenerationMeter : public DrawingPreparer {
 protected:
  void SetUp() override {
    DrawingPreparer::SetUp();
    acgiSetDrawingPreparer(&reporting);
    shownStates.clear();
    acedSetStatusBarObserver(RecordState);
  }
  void TearDown() override {
    acedSetStatusBarObserver(nullptr);
    acedRestoreStatusBar();
    AcGiRegenerationMeter::setDelay(std::chrono::seconds(1));
    DrawingPreparer::TearDown();
  }
  void Regenerate() {
    AcGiGeometryRecorder recorder;
    AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(AcGeVector3d::kZAxis), recorder);
  }
  // "label pos" per change, "restored" for the plain status bar.
  static std::vector<std::string> Changes() {
    std::vector<std::string> changes;
    for (const AcEdStatusBarState& s : shownStates) {
      changes.push_back(s.meterShown ? std::string(s.label.begin(), s.label.end()) + " " + std::to_string(s.pos) + "/" +
                                           std::to_string(s.maxPos)
                                     : "restored");
    }
    return changes;
  }

  ReportingPreparer reporting;
};

// The first half follows the drawings prepared (a report from another thread counts, and
// shows with the next one from the main thread), the second the entities drawn.
TEST_F(RegenerationMeter, ALongRegenerationShowsItsProgressAndThenTheStatusBarAgain) {
  AcGiRegenerationMeter::setDelay(std::chrono::steady_clock::duration::zero());
  Regenerate();
  EXPECT_EQ(Changes(), (std::vector<std::string>{"Regenerating 0/4", "Regenerating 2/4", "Regenerating 3/4",
                                                 "Regenerating 4/4", "restored"}));
  EXPECT_FALSE(acedStatusBarState().meterShown);
}

TEST_F(RegenerationMeter, AQuickRegenerationShowsNothing) {
  Regenerate();
  EXPECT_TRUE(shownStates.empty());
}

// A command that shows its own meter and regenerates in its course keeps its meter.
TEST_F(RegenerationMeter, LeavesTheMeterOfTheCommandThatRegenerates) {
  AcGiRegenerationMeter::setDelay(std::chrono::steady_clock::duration::zero());
  ASSERT_EQ(acedSetStatusBarProgressMeter(L"Importing", 0, 10), 0);
  ASSERT_EQ(acedSetStatusBarProgressMeterPos(3), 0);
  shownStates.clear();
  Regenerate();
  EXPECT_TRUE(shownStates.empty());
  EXPECT_TRUE(acedStatusBarState().meterShown);
  EXPECT_EQ(acedStatusBarState().label, L"Importing");
  EXPECT_EQ(acedStatusBarState().pos, 3);
}

// Outside a regeneration a preparer's report moves nothing.
TEST_F(RegenerationMeter, AReportOutsideARegenerationShowsNothing) {
  AcGiRegenerationMeter::setDelay(std::chrono::steady_clock::duration::zero());
  acgiDrawingPrepared();
  EXPECT_TRUE(shownStates.empty());
}

}  // namespace
