// Flexible ducts and flexible silencers: the Bezier curve, its control points from end
// frames, the curve point count, the joints and the record.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "filing/MvCopyFiler.h"
#include "object/MvBuildAllClasses.h"
#include "util/MvSituation.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlexSilencer.h"

namespace {

// Checks flexible ducts drawn as a cubic Bezier curve over four control points. The points are set
// either directly or from two end frames, and the length, the curve point count and the size name
// follow from them. The static GetCurvePoints samples given control points, so the folded and
// unfolded cases are tried without a duct. Further tests cover the record, a moved joint and the
// casts between ducts and silencers. The classes are built once before the first test.
class CircFlex : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// A straight duct along +x of that length.
VCircFlex::ControlPoints Straight(double length) {
  // Inner points at the thirds make the curve run evenly along the line, so its length is the
  // given one.
  return {AcGePoint3d(0, 0, 0), AcGePoint3d(length / 3, 0, 0), AcGePoint3d(2 * length / 3, 0, 0),
          AcGePoint3d(length, 0, 0)};
}

AcGePoint3dArray Array(const VCircFlex::ControlPoints& points) {
  AcGePoint3dArray array;
  for (const AcGePoint3d& point : points) array.append(point);
  return array;
}

TEST_F(CircFlex, TheCurvePointCountFollowsLengthOverDiameterWithinFiveTo32) {
  const struct {
    double length;
    std::uint32_t count;
  } rows[] = {{2000, 32}, {500, 12}, {300, 5}};
  for (const auto& row : rows) {
    VCircFlex flex(160);
    flex.SetControlPoints(Array(Straight(row.length)), true);
    EXPECT_EQ(flex.GetCurvePointCount(), row.count) << row.length;
    EXPECT_NEAR(flex.GetLength(), row.length, 1e-9) << row.length;
  }
}

TEST_F(CircFlex, ADiameterOfZeroBecomesTenAndCoincidentEndPointsChangeNothing) {
  VCircFlex flex;
  flex.SetControlPoints(Array(Straight(500)), true);
  EXPECT_EQ(flex.GetDiameter(), 10);
  const VCircFlex::ControlPoints before = flex.controlPoints;
  const std::uint32_t count = flex.GetCurvePointCount();
  VCircFlex::ControlPoints folded = Straight(1000);
  // With the first two points equal the curve has no direction at its start. The whole call is
  // ignored: neither the control points nor the count change.
  folded[1] = folded[0];
  flex.SetControlPoints(Array(folded), true);
  EXPECT_EQ(flex.controlPoints, before);
  EXPECT_EQ(flex.GetCurvePointCount(), count);
}

TEST_F(CircFlex, EndFramesAtRightAnglesPutBothInnerPointsAtTheCorner) {
  VCircFlex flex(160);
  // The x axes of the frames point into the duct. The line y = 0 from the first and x = 1000 from
  // the second cross at (1000, 0, 0), where both inner points go.
  flex.SetControlPoints(MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)),
                        MvSituation(AcGePoint3d(1000, 1000, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(1, 0, 0)));
  ExpectPoint(flex.controlPoints[1], AcGePoint3d(1000, 0, 0));
  ExpectPoint(flex.controlPoints[2], AcGePoint3d(1000, 0, 0));
  const std::vector<AcGePoint3d> points = flex.GetCurvePoints(10, true);
  ASSERT_EQ(points.size(), 10u);
  // The second point lies on the start tangent and the last but one on the end tangent, so the
  // duct leaves its ends straight.
  EXPECT_NEAR(points[1].y, 0, 1e-9);
  EXPECT_GT(points[1].x, 0);
  EXPECT_NEAR(points[8].x, 1000, 1e-9);
  EXPECT_LT(points[8].y, 1000);
  ExpectPoint(flex.StartPoint(), AcGePoint3d(0, 0, 0));
  ExpectPoint(flex.EndPoint(), AcGePoint3d(1000, 1000, 0));
}

TEST_F(CircFlex, FacingEndFramesGiveAStraightDuct) {
  VCircFlex flex(160);
  // Both axes lie on one line and have no single crossing; the inner points go halfway between the
  // ends, at x = 500.
  flex.SetControlPoints(MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)),
                        MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  ExpectPoint(flex.controlPoints[1], AcGePoint3d(500, 0, 0));
  ExpectPoint(flex.controlPoints[2], AcGePoint3d(500, 0, 0));
  for (const AcGePoint3d& point : flex.GetCurvePoints(12, true)) {
    EXPECT_NEAR(point.y, 0, 1e-9);
    EXPECT_NEAR(point.z, 0, 1e-9);
  }
}

TEST_F(CircFlex, AFoldedCurveIsSampledEvenlyOnTheLineBetweenItsEnds) {
  // The second point lies 5000 behind the start, so the true curve would run backwards first. Five
  // points on the line between the ends stand 1000 / 4 = 250 apart instead.
  const VCircFlex::ControlPoints folded{AcGePoint3d(0, 0, 0), AcGePoint3d(-5000, 0, 0), AcGePoint3d(1000, 0, 0),
                                        AcGePoint3d(1000, 0, 0)};
  const std::vector<AcGePoint3d> points = VCircFlex::GetCurvePoints(5, folded);
  ASSERT_EQ(points.size(), 5u);
  for (std::size_t i = 0; i < points.size(); ++i) ExpectPoint(points[i], AcGePoint3d(250.0 * i, 0, 0));
}

TEST_F(CircFlex, AnUnfoldedCurveIsDeCasteljausButForTheTwoAlignedPoints) {
  const VCircFlex::ControlPoints controls{AcGePoint3d(0, 0, 0), AcGePoint3d(300, 400, 0), AcGePoint3d(800, 500, 100),
                                          AcGePoint3d(1000, 0, 0)};
  const std::uint32_t count = 9;
  const std::vector<AcGePoint3d> points = VCircFlex::GetCurvePoints(count, controls);
  ASSERT_EQ(points.size(), count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Points 1 and 7 of the nine are moved onto the end tangents and so differ from the plain
    // curve; they are checked on their own below.
    if (i == 1 || i == count - 2) continue;
    // Without the cast the division would be in whole numbers and give 0 for every point but the
    // last.
    const double t = static_cast<double>(i) / (count - 1);
    auto lerp = [t](const AcGePoint3d& a, const AcGePoint3d& b) { return a + (b - a) * t; };
    const AcGePoint3d a = lerp(controls[0], controls[1]), b = lerp(controls[1], controls[2]),
                      c = lerp(controls[2], controls[3]);
    ExpectPoint(points[i], lerp(lerp(a, b), lerp(b, c)));
  }
  // The aligned points lie on the end tangents.
  const AcGeVector3d start = points[1] - controls[0], end = points[count - 2] - controls[3];
  // A cross product of zero means the two vectors are parallel, whatever the distance of the point
  // from the end.
  EXPECT_NEAR(start.crossProduct(controls[1] - controls[0]).length(), 0, 1e-6);
  EXPECT_NEAR(end.crossProduct(controls[2] - controls[3]).length(), 0, 1e-6);
}

TEST_F(CircFlex, FewerThanThreeCurvePointsAreTheEnds) {
  const VCircFlex::ControlPoints controls = Straight(900);
  // Small requests are answered with as many points as asked for, without an aligned point, since
  // there is no room for one between the ends.
  ASSERT_EQ(VCircFlex::GetCurvePoints(1, controls).size(), 1u);
  const std::vector<AcGePoint3d> two = VCircFlex::GetCurvePoints(2, controls);
  ASSERT_EQ(two.size(), 2u);
  ExpectPoint(two[1], controls[3]);
}

TEST_F(CircFlex, CastsKeepFlexibleDuctsAndSilencersApart) {
  VCircFlex flex(160);
  VCircFlexSilencer silencer(160);
  // Neither class passes for the other, so code that handles both has to cast to each in turn.
  EXPECT_EQ(VCircFlex::Cast(&silencer), nullptr);
  EXPECT_EQ(VCircFlexSilencer::Cast(&flex), nullptr);
  EXPECT_EQ(VCircFlex::Cast(&flex), &flex);
  MvJointSizeMap map;
  EXPECT_FALSE(flex.GetJointSizeMap(map));
  EXPECT_TRUE(map.empty());
}

TEST_F(CircFlex, ARecordRestoresTheCurveAndBringsItsCountIntoRange) {
  VCircFlex flex(160);
  flex.SetControlPoints(Array(Straight(500)), true);
  const struct {
    std::uint32_t filed, read;
  } rows[] = {{1, 5}, {7, 7}, {0, 5}, {100, 32}};
  for (const auto& row : rows) {
    // The field is set directly to get a count that SetControlPoints would not give. Read back, 0
    // and 1 become 5, 100 becomes 32, and 7 is kept.
    flex.curvePointCount = row.filed;
    MvCopyFiler record;
    flex.OutFields(&record);
    VCircFlex read;
    read.InFields(&record);
    EXPECT_EQ(read.GetCurvePointCount(), row.read) << row.filed;
    EXPECT_EQ(read.GetDiameter(), 160);
    EXPECT_EQ(read.controlPoints, flex.controlPoints);
    ExpectPoint(read.StartPoint(), AcGePoint3d(0, 0, 0));
    ExpectPoint(read.EndPoint(), AcGePoint3d(500, 0, 0));
  }
}

TEST_F(CircFlex, LengthIsPublishedButNotSet) {
  VCircFlex flex(160);
  flex.SetControlPoints(Array(Straight(500)), true);
  EXPECT_NEAR(flex.GetData("length"), 500, 1e-9);
  // The length is measured on the curve, so setting it has no effect; it changes only with the
  // control points.
  flex.SetData("length", 2000);
  EXPECT_NEAR(flex.GetLength(), 500, 1e-9);
  EXPECT_EQ(flex.GetData("diameter"), 160);
}

TEST_F(CircFlex, AMovedJointKeepsItsDirectionAndTheOtherEndStays) {
  VCircFlex flex(160);
  flex.SetControlPoints(Array(Straight(1000)), true);
  // The new end lies on the line of the old duct, so the curve stays straight and its length is
  // simply the new distance, 1500.
  flex.SetJointPosition(AcGePoint3d(1500, 0, 0), 1);
  ExpectPoint(flex.StartPoint(), AcGePoint3d(0, 0, 0));
  ExpectPoint(flex.EndPoint(), AcGePoint3d(1500, 0, 0));
  EXPECT_NEAR(flex.GetLength(), 1500, 1e-9);
}

TEST_F(CircFlex, TheNameOfDiameterAndLengthBecomesTheCatalogueKey) {
  VCircFlex flex(160);
  // The model is set before the control points, because setting those puts together the name from
  // model, diameter and length.
  flex.model = "FLX";
  flex.SetControlPoints(Array(Straight(500)), true);
  EXPECT_EQ(flex.productSizeName, "FLX 160 500");
  // The call hands the name over and empties the field, so the field must be checked before it.
  EXPECT_EQ(flex.GetDimensionName(), "FLX 160 500");
  EXPECT_EQ(flex.productSizeName, "");
}

}  // namespace
