// The drawing preparer: the host hands it the entities it is about to draw, before the
// first is drawn, for a regeneration and for the proxy graphics of a save and of a DXF
// file; without one installed nothing is called.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "acge/AcGeContext.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiRegeneration.h"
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

}  // namespace
