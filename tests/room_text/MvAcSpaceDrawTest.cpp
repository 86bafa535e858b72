// What a room draws, read from the geometry recorder: its outline at four heights and its
// name, nothing for fewer than two vertices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpaceTestSupport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiRecordingSession.h"

namespace {

using Kind = AcGiRecordedItem::Kind;
using space_test::NewRoom;

// Each test owns a fresh drawing. Draw appends a room to it, draws that room through a recording
// session and returns the recorded items, which Of narrows to one kind.
class SpaceDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { space_test::RegisterSpace(); }
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // The host services let go of the drawing here because db is a member and is destroyed right
  // after.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // The room drawn as the host draws it (world, then viewport drawing); it is deleted.
  std::vector<AcGiRecordedItem> Draw(MvAcSpace* room) {
    const AcDbObjectId id = space_test::AppendRoom(db, room);
    AcGiGeometryRecorder recorder;
    AcGiRecordingSession session(recorder, &db);
    MvAcSpace* opened = OpenMvAcSpace(id, AcDb::kForRead);
    // By the ObjectARX contract, a false from worldDraw asks the host to call the viewport drawing
    // as well.
    EXPECT_FALSE(opened->worldDraw(&session.worldDraw())) << "the room draws per viewport";
    session.drawEntity(opened);
    opened->close();
    return recorder.items();
  }
  static std::vector<AcGiRecordedItem> Of(const std::vector<AcGiRecordedItem>& items, Kind kind) {
    std::vector<AcGiRecordedItem> out;
    for (const AcGiRecordedItem& item : items) {
      if (item.kind == kind) out.push_back(item);
    }
    return out;
  }

  AcDbDatabase db;
};

TEST_F(SpaceDrawing, NoOrOneVertexDrawsNothingNotEvenTheName) {
  // The room is named "Hall", so an empty result also proves that the text was held back.
  for (const std::vector<AcGePoint2d>& vertices : {std::vector<AcGePoint2d>{}, std::vector<AcGePoint2d>{{5, 5}}}) {
    EXPECT_TRUE(Draw(NewRoom(vertices, "Hall")).empty()) << vertices.size();
  }
}

TEST_F(SpaceDrawing, TwoVerticesDrawFourOutlinesThereAndBackAndTheName) {
  const std::vector<AcGiRecordedItem> items = Draw(NewRoom({{0, 0}, {1000, 0}}, "Hall", 100));
  const std::vector<AcGiRecordedItem> outlines = Of(items, Kind::kPolyline);
  ASSERT_EQ(outlines.size(), 4u);
  for (const AcGiRecordedItem& outline : outlines) {
    ASSERT_EQ(outline.points.size(), 3u);
    EXPECT_TRUE(outline.fromViewportDraw);
    EXPECT_EQ(outline.points[1].x, 1000.0);
    EXPECT_EQ(outline.points[2].x, 0.0) << "back to the first vertex";
  }
  EXPECT_EQ(Of(items, Kind::kText).size(), 1u);
  // Four outlines and one text make five, so no item of another kind was drawn.
  EXPECT_EQ(items.size(), 5u);
}

TEST_F(SpaceDrawing, TheDefaultOutlinesLieAtTheFloorCeilingTopOfTheVoidAndTotalHeight) {
  const std::vector<AcGiRecordedItem> outlines = Of(Draw(NewRoom(space_test::Rectangle(), "", 500)), Kind::kPolyline);
  ASSERT_EQ(outlines.size(), 4u);
  // With the floor at 500, the ceiling lies 2300 above it, the top of the void another 50 higher
  // and the total height 3000 above the floor.
  const double heights[] = {500, 2800, 2850, 3500};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(outlines[i].points.size(), 5u);
    for (const AcGePoint3d& point : outlines[i].points) EXPECT_EQ(point.z, heights[i]) << i;
    EXPECT_EQ(outlines[i].points[4], outlines[i].points[0]);
    EXPECT_EQ(outlines[i].points[2], AcGePoint3d(4000, 3000, heights[i]));
  }
}

TEST_F(SpaceDrawing, TheNameStartsLeftOfAndBelowTheCentreByItsHalfLength) {
  const struct {
    std::string name;
    // One step is the text height times the width factor, 150 * 0.7 = 105, taken for half the
    // characters rounded down: 5 give 2 * 105 = 210, 6 give 315 and 1 gives 0.
    double left;  // of the centre
  } cases[] = {{"Hall1", 210}, {"Office", 315}, {"A", 0}};
  for (const auto& c : cases) {
    const std::vector<AcGiRecordedItem> texts = Of(Draw(NewRoom(space_test::Rectangle(), c.name, 40)), Kind::kText);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    // The rectangle's centre is (2000, 1500) and 75 is half the text height, so "Hall1" starts at
    // (1790, 1425) at the room's elevation.
    EXPECT_TRUE(texts[0].points[0].isEqualTo(AcGePoint3d(2000 - c.left, 1500 - 75, 40))) << c.name;
    EXPECT_EQ(texts[0].text, std::wstring(c.name.begin(), c.name.end()));
    EXPECT_EQ(texts[0].height, 150.0);
    EXPECT_EQ(texts[0].widthFactor, 0.7);
    EXPECT_TRUE(texts[0].direction.normal().isEqualTo(AcGeVector3d::kXAxis));
  }
}

TEST_F(SpaceDrawing, AnEmptyNameDrawsNoText) {
  EXPECT_TRUE(Of(Draw(NewRoom(space_test::Rectangle())), Kind::kText).empty());
}

}  // namespace
