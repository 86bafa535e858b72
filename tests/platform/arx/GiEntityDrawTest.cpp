// The host's own entities drawn by a regeneration: polylines with bulges, texts with their
// styles, and block references under their block transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbText.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcGiRegeneration.h"

namespace {

using Kind = AcGiRecordedItem::Kind;
constexpr double kPi = std::numbers::pi;

// Tests append entities to db_, regenerate once, and compare the recorded items, which come in the
// order the entities were appended.
class GiEntityDraw : public ::testing::Test {
 protected:
  // `space` names the block record that receives the entity, so the same helper fills model space
  // and the blocks made by AddBlock. Everything is closed on return, which leaves the regeneration
  // free to open it for read.
  AcDbObjectId Append(AcDbEntity* entity, const ACHAR* space = ACDB_MODEL_SPACE) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db_.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(blocks->getAt(space, record, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    AcDbObjectId id;
    EXPECT_EQ(record->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    record->close();
    return id;
  }

  // The record must be closed before Append can open it for write by name.
  AcDbObjectId AddBlock(const ACHAR* name, const AcGePoint3d& origin) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db_.getSymbolTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    record->setOrigin(origin);
    AcDbObjectId id;
    EXPECT_EQ(blocks->add(id, record), Acad::eOk);
    record->close();
    blocks->close();
    return id;
  }

  // The result refers to the items held by recorder_, so it is good for as long as the fixture
  // lives. An entity that fails to draw is reported here, even where a test expects an empty
  // picture.
  const std::vector<AcGiRecordedItem>& Regenerate() {
    const AcGiRegenerationResult result = AcGiRegeneration::regenerate(&db_, AcGiRecordingViewport(), recorder_);
    EXPECT_EQ(result.failed, 0);
    return recorder_.items();
  }

  AcDbDatabase db_;
  AcGiGeometryRecorder recorder_;
};

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Where an arc ends: its start direction turned through its sweep about its normal.
AcGePoint3d ArcEnd(const AcGiRecordedItem& arc) {
  // The direction of a recorded arc is as long as its radius, so centre plus direction is the
  // start point and the turned vector leads to the end point.
  AcGeVector3d end = arc.direction;
  end.rotateBy(arc.sweep, arc.normal);
  return arc.points[0] + end;
}

}  // namespace

TEST_F(GiEntityDraw, ClosedPolylineDrawsStraightRunsAndBulgesAsArcs) {
  // (0,0) -> (10,0) straight, (10,0) -> (10,10) a half circle turning clockwise (into the square),
  // (10,10) -> (0,10) straight, closing (0,10) -> (0,0) a quarter arc counter-clockwise.
  auto* pline = new AcDbPolyline;
  pline->addVertexAt(0, {0, 0});
  // A bulge is the tangent of a quarter of the sweep, negative for clockwise, and belongs to the
  // segment that starts at its vertex: -1 gives a half circle, tan(pi/8) below a quarter.
  pline->addVertexAt(1, {10, 0}, -1.0);
  pline->addVertexAt(2, {10, 10});
  pline->addVertexAt(3, {0, 10}, std::tan(kPi / 8));
  pline->setClosed(true);
  // The vertices are 2D; the elevation gives every recorded point its z of 2.
  pline->setElevation(2.0);
  Append(pline);
  const auto& items = Regenerate();
  // Each bulge ends the straight run before it, so the four segments become run, arc, run, arc.
  ASSERT_EQ(items.size(), 4u);

  EXPECT_EQ(items[0].kind, Kind::kPolyline);
  ASSERT_EQ(items[0].points.size(), 2u);
  ExpectPoint(items[0].points[0], {0, 0, 2});
  ExpectPoint(items[0].points[1], {10, 0, 2});

  const AcGiRecordedItem& half = items[1];
  EXPECT_EQ(half.kind, Kind::kArc);
  // For a half circle the centre is the middle of the chord from (10, 0) to (10, 10).
  ExpectPoint(half.points[0], {10, 5, 2});
  EXPECT_NEAR(half.radius, 5.0, 1e-9);
  EXPECT_NEAR(half.sweep, kPi, 1e-9);
  EXPECT_NEAR(half.normal.z, -1.0, 1e-12);  // clockwise about +z
  ExpectPoint(half.points[0] + half.direction, {10, 0, 2});
  ExpectPoint(ArcEnd(half), {10, 10, 2});
  // Clockwise from (10,0) to (10,10) about (10,5) passes through (5,5).
  AcGeVector3d middle = half.direction;
  middle.rotateBy(half.sweep / 2, half.normal);
  ExpectPoint(half.points[0] + middle, {5, 5, 2});

  EXPECT_EQ(items[2].kind, Kind::kPolyline);
  ASSERT_EQ(items[2].points.size(), 2u);
  ExpectPoint(items[2].points[0], {10, 10, 2});
  ExpectPoint(items[2].points[1], {0, 10, 2});

  const AcGiRecordedItem& quarter = items[3];
  EXPECT_EQ(quarter.kind, Kind::kArc);
  EXPECT_NEAR(quarter.sweep, kPi / 2, 1e-9);
  EXPECT_NEAR(quarter.normal.z, 1.0, 1e-12);
  // A quarter arc over a chord of 10 has the radius 10 / (2 sin 45°) = 5√2, about 7.07. Its centre
  // (5, 5) lies inside the square, so the arc bows outwards past x = 0.
  EXPECT_NEAR(quarter.radius, 5.0 * std::sqrt(2.0), 1e-9);
  ExpectPoint(quarter.points[0], {5, 5, 2});
  ExpectPoint(ArcEnd(quarter), {0, 0, 2});
}

TEST_F(GiEntityDraw, OpenPolylineInATiltedPlaneLiesOnItsVertices) {
  auto* pline = new AcDbPolyline;
  // The vertices are (0, 0), (4, 1) and (8, 4): not in one line, so a wrong axis or a swapped
  // coordinate shows.
  for (unsigned i = 0; i < 3; ++i) pline->addVertexAt(i, {i * 4.0, i * i * 1.0});
  pline->setNormal(AcGeVector3d(1, 1, 1));
  pline->setElevation(3.0);
  const AcDbObjectId id = Append(pline);
  const auto& items = Regenerate();
  ASSERT_EQ(items.size(), 1u);
  ASSERT_EQ(items[0].points.size(), 3u);
  AcDbPolyline* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
  // The expected points are read from the entity itself, so the test does not depend on how the
  // plane's x axis is chosen for the normal (1, 1, 1); it asks only that drawing and getPointAt
  // agree.
  for (unsigned i = 0; i < 3; ++i) {
    AcGePoint3d vertex;
    ASSERT_EQ(read->getPointAt(i, vertex), Acad::eOk);
    ExpectPoint(items[0].points[i], vertex);
  }
  read->close();
}

TEST_F(GiEntityDraw, PolylinesWithTooFewVerticesDrawNothing) {
  Append(new AcDbPolyline);
  auto* single = new AcDbPolyline;
  // Closed and with a bulge, the one vertex would give an arc from the point to itself, with no
  // chord to take a radius from.
  single->addVertexAt(0, {1, 1}, 1.0);
  single->setClosed(true);
  Append(single);
  EXPECT_TRUE(Regenerate().empty());
}

TEST_F(GiEntityDraw, TextDrawsAtItsPlaceWithItsHeightStyleAndRotation) {
  AcDbTextStyleTable* styles = nullptr;
  ASSERT_EQ(db_.getSymbolTable(styles, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbTextStyleTableRecord;
  record->setName(L"Narrow");
  // The size and the width scale differ from those the texts set themselves, so each check below
  // tells which of the two was used.
  record->setTextSize(4.0);
  record->setXScale(0.5);
  AcDbObjectId styleId;
  ASSERT_EQ(styles->add(styleId, record), Acad::eOk);
  record->close();
  styles->close();

  // With no style given, height and rotation come from the text: 2.5, and a quarter turn that
  // points the direction along +y.
  Append(new AcDbText({5, 6, 0}, L"Supply", AcDbObjectId::kNull, 2.5, kPi / 2));
  auto* styled = new AcDbText({1, 2, 0}, L"Return", styleId, 0.0);  // the style's fixed height
  // The text's own factor is the one expected in the recording; the style's 0.5 neither replaces
  // nor multiplies it.
  styled->setWidthFactor(0.8);
  Append(styled);
  auto* centred = new AcDbText({0, 0, 0}, L"Mid", AcDbObjectId::kNull, 1.0);
  centred->setHorizontalMode(AcDb::kTextCenter);
  // A text that is not left-aligned is placed by its alignment point, so (30, 40) is recorded and
  // not the position (0, 0).
  centred->setAlignmentPoint({30, 40, 0});
  Append(centred);

  const auto& items = Regenerate();
  ASSERT_EQ(items.size(), 3u);
  const AcGiRecordedItem& rotated = items[0];
  EXPECT_EQ(rotated.kind, Kind::kText);
  EXPECT_EQ(rotated.text, L"Supply");
  ExpectPoint(rotated.points[0], {5, 6, 0});
  EXPECT_NEAR(rotated.height, 2.5, 1e-12);
  EXPECT_NEAR(rotated.direction.x, 0.0, 1e-12);
  EXPECT_NEAR(rotated.direction.y, 1.0, 1e-12);

  EXPECT_EQ(items[1].text, L"Return");
  EXPECT_NEAR(items[1].height, 4.0, 1e-12);
  EXPECT_NEAR(items[1].widthFactor, 0.8, 1e-12);

  ExpectPoint(items[2].points[0], {30, 40, 0});
}

TEST_F(GiEntityDraw, BlockReferenceDrawsItsBlockUnderTheBlockTransform) {
  // The block's origin (1,1) lands at the insertion point; the block is turned a quarter
  // and scaled by 2.
  const AcDbObjectId block = AddBlock(L"VAV", {1, 1, 0});
  // Both entities go into the block's record and not into model space, so they are drawn only
  // through the reference.
  Append(new AcDbLine({1, 1, 0}, {3, 1, 0}), L"VAV");
  Append(new AcDbCircle({1, 2, 0}, AcGeVector3d::kZAxis, 0.5), L"VAV");
  auto* insert = new AcDbBlockReference({100, 50, 0}, block);
  insert->setRotation(kPi / 2);
  insert->setScaleFactors(AcGeScale3d(2, 2, 2));
  insert->setColorIndex(3);
  const AcDbObjectId insertId = Append(insert);

  const auto& items = Regenerate();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, Kind::kPolyline);
  // Items drawn from inside the block carry the id of the reference, not that of the line in the
  // block.
  EXPECT_EQ(items[0].entityId, insertId);
  ASSERT_EQ(items[0].points.size(), 2u);
  ExpectPoint(items[0].points[0], {100, 50, 0});
  // The line's end (3, 1) is (2, 0) from the block's origin; scaled it is (4, 0), turned (0, 4),
  // and moved to the insertion point (100, 54).
  ExpectPoint(items[0].points[1], {100, 54, 0});
  EXPECT_EQ(items[1].kind, Kind::kCircle);
  // The centre (1, 2) is (0, 1) from the origin: scaled (0, 2), turned (-2, 0), moved (98, 50).
  // The radius 0.5 doubles to 1.
  ExpectPoint(items[1].points[0], {98, 50, 0});
  EXPECT_NEAR(items[1].radius, 1.0, 1e-9);
}

TEST_F(GiEntityDraw, BlockReferenceToAMissingBlockDrawsNothing) {
  const AcDbObjectId block = AddBlock(L"GONE", AcGePoint3d::kOrigin);
  Append(new AcDbLine({0, 0, 0}, {1, 0, 0}), L"GONE");
  Append(new AcDbBlockReference({5, 5, 0}, block));
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
  // Erased only after the reference was appended, so the reference still holds the id of a record
  // that no longer opens normally. Regenerate also checks that this does not count as a failure.
  record->erase();
  record->close();
  EXPECT_TRUE(Regenerate().empty());
}
