/*
 * Checks how a straight's situation is rebuilt after its end points move. The origin goes to the
 * middle of the two points and the x axis runs from start to end, so what is really under test is
 * the choice of y axis, which fixes the roll. The tests go from fixed cases to general rules: unit
 * length, right angles, a kept roll, and a straight without length.
 */
#include <gtest/gtest.h>

#include "product/ProductTestClasses.h"
#include "product/SituationFromEndPoints.h"
#include "util/MvGe.h"

namespace {

// The origin has no field, as the loop works it out from the end points.
struct Case {
  const char* name;
  MvSituation old;
  AcGePoint3d start;
  AcGePoint3d end;
  AcGeVector3d xAxis;
  AcGeVector3d yAxis;
};

const MvSituation kFlat({500, 0, 0}, {1, 0, 0}, {0, 1, 0});
const MvSituation kUpright({0, 0, 500}, {0, 0, 1}, {1, 0, 0});

TEST(SituationFromEndPointsTest, PlacesTheStraightBetweenItsEndPoints) {
  const Case cases[] = {
      // Same direction: the y axis stays.
      {"longer", kFlat, {0, 0, 0}, {2000, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      // Reversed: y turned over, so z stays.
      {"swapped", kFlat, {1000, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, -1, 0}},
      // Stood upright: the old side direction.
      {"to vertical", kFlat, {0, 0, 0}, {0, 0, 1000}, {0, 0, 1}, {0, 1, 0}},
      // Upright moved upright: kept.
      {"vertical moved", kUpright, {5, 5, 0}, {5, 5, 10}, {0, 0, 1}, {1, 0, 0}},
      // Upright tilted in the plane across its y axis: kept.
      {"vertical tilted", kUpright, {0, 0, 0}, {0, 600, 800}, {0, 0.6, 0.8}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MvSituation r = SituationFromEndPoints(c.old, c.start, c.end);
    ExpectPoint(r.origin, MvGe::MiddlePoint(c.start, c.end));
    ExpectVector(r.xAxis, c.xAxis);
    ExpectVector(r.yAxis, c.yAxis);
  }
}

// With x turned to (-1, 0, 0), y must become (0, -1, 0) for their cross product to stay (0, 0, 1).
TEST(SituationFromEndPointsTest, SwappedEndPointsKeepTheZAxis) {
  const MvSituation r = SituationFromEndPoints(kFlat, {1000, 0, 0}, {0, 0, 0});
  ExpectVector(r.GetZVector(), kFlat.GetZVector());
  ExpectPoint(r.origin, {500, 0, 0});
}

// The old y axis cannot simply be copied: towards (800, 600, 0) the axis is (0.8, 0.6, 0), whose
// dot product with (0, 1, 0) is 0.6.
TEST(SituationFromEndPointsTest, TurnedStraightGetsAUnitYAxisAcrossItsAxis) {
  const MvSituation tilted({0, 0, 0}, AcGeVector3d(1, 0, 1).normal(), AcGeVector3d(-1, 0, 1).normal());
  for (const MvSituation& old : {kFlat, tilted}) {
    for (const AcGePoint3d end : {AcGePoint3d(800, 600, 0), AcGePoint3d(0, 0, 1000), AcGePoint3d(300, 0, 400)}) {
      const MvSituation r = SituationFromEndPoints(old, {0, 0, 0}, end);
      EXPECT_NEAR(r.yAxis.length(), 1.0, 1e-12);
      EXPECT_NEAR(r.yAxis.dotProduct(r.xAxis), 0.0, 1e-12);
    }
  }
}

// Turned in plan, a level straight keeps its roll: upright stays upright and upside down
// stays upside down, however small the turn.
TEST(SituationFromEndPointsTest, TurnedLevelStraightKeepsItsRoll) {
  const MvSituation upsideDown({500, 0, 0}, {1, 0, 0}, {0, -1, 0});
  const MvSituation onItsSide({500, 0, 0}, {1, 0, 0}, {0, 0, 1});
  // The second end is barely turned, and the third is turned by more than a right angle.
  for (const AcGePoint3d end : {AcGePoint3d(800, 600, 0), AcGePoint3d(1000, 1, 0), AcGePoint3d(-600, 800, 0)}) {
    SCOPED_TRACE(end.y);
    const AcGeVector3d axis = (end - AcGePoint3d(0, 0, 0)).normal();
    ExpectVector(SituationFromEndPoints(kFlat, {0, 0, 0}, end).GetZVector(), {0, 0, 1});
    ExpectVector(SituationFromEndPoints(upsideDown, {0, 0, 0}, end).GetZVector(), {0, 0, -1});
    // A vertical y axis is already square to any level axis, so it stays as it is.
    ExpectVector(SituationFromEndPoints(onItsSide, {0, 0, 0}, end).yAxis, {0, 0, 1});
    ExpectVector(SituationFromEndPoints(kFlat, {0, 0, 0}, end).xAxis, axis);
  }
}

// Equal points give no direction to normalise, so the old axes stand and just the origin moves.
TEST(SituationFromEndPointsTest, EqualEndPointsKeepTheAxes) {
  const MvSituation r = SituationFromEndPoints(kUpright, {7, 8, 9}, {7, 8, 9});
  ExpectPoint(r.origin, {7, 8, 9});
  ExpectVector(r.xAxis, kUpright.xAxis);
  ExpectVector(r.yAxis, kUpright.yAxis);
}

}  // namespace
