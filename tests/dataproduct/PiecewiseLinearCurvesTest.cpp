// Piecewise-linear curves of functions, their boxes and their intersection.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dataproduct/MvBuildPWL.h"
#include "dataproduct/MvPWLFunction.h"
#include "dataproduct/MvPWLTreeNode.h"

namespace {

// The segments of a curve, left to right.
void Segments(const MvPWLPtr& piece, std::vector<const MvPWLFunction*>& out) {
  // Leaves are collected and nodes descend left before right, which gives the segments in rising
  // x. The vector holds raw pointers, so the caller has to keep the curve alive while it reads
  // them.
  if (const auto* segment = dynamic_cast<const MvPWLFunction*>(piece.get())) {
    out.push_back(segment);
    return;
  }
  const auto* node = dynamic_cast<const MvPWLTreeNode*>(piece.get());
  // A failed assertion leaves only this call; the test that called it carries on.
  ASSERT_NE(node, nullptr);
  Segments(node->left, out);
  Segments(node->right, out);
}

// The two curves meet where 600 - 2x² = 3x², so x is the root of 120, about 10.9545, and y is 360.
const MvPWLFunctionOfX kFan = [](double x) { return 600 - 2 * x * x; };
const MvPWLFunctionOfX kSystem = [](double x) { return 3 * x * x; };

TEST(PiecewiseLinearCurves, ACurveOfDepthDHasTwoToTheDSegmentsAndTwoCallsEach) {
  int calls = 0;
  std::vector<double> at;
  const MvPWLFunctionOfX f = [&](double x) {
    ++calls;
    at.push_back(x);
    return x * x;
  };
  std::vector<const MvPWLFunction*> one;
  const MvPWLPtr single = MvBuildPWL(0, 0, 10, f);
  Segments(single, one);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->end, AcGePoint3d(10, 100, 0));
  EXPECT_EQ(at, (std::vector<double>{0, 10})) << "x0 first";

  calls = 0;
  std::vector<const MvPWLFunction*> many;
  const MvPWLPtr deep = MvBuildPWL(6, 0, 10, f);
  Segments(deep, many);
  ASSERT_EQ(many.size(), 64u);
  // Depth 6 halves the range six times: 10 / 64 = 0.15625.
  for (size_t i = 0; i < many.size(); ++i) EXPECT_DOUBLE_EQ(many[i]->end.x - many[i]->start.x, 0.15625) << i;
  // Neighbouring segments do not share evaluations: each inner point is computed twice, giving 64
  // * 2 calls.
  EXPECT_EQ(calls, 128);
  EXPECT_EQ(deep->box.GetMin(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(deep->box.GetMax(), AcGePoint3d(10, 100, 0));
}

TEST(PiecewiseLinearCurves, AFanCurveMeetsTheSystemCurveInTraversalOrder) {
  std::vector<MvPWLIntersection> records;
  // The single crossing yields three records, because segments next to the crossing are paired as
  // well. Callers must expect near-duplicates that are not sorted by x.
  EXPECT_TRUE(MvBuildPWL(6, 0, 20, kFan)->Intersect(MvBuildPWL(6, 0, 20, kSystem), true, records));
  const struct {
    double x, y;
    double firstFrom, secondFrom;
  } expected[] = {{10.954513, 359.98724, 10.9375, 10.625},
                  {10.954416, 360.01269, 10.625, 10.9375},
                  {10.954225, 360, 10.9375, 10.9375}};
  ASSERT_EQ(records.size(), std::size(expected));
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_NEAR(records[i].point.x, expected[i].x, 5e-7) << i;
    EXPECT_NEAR(records[i].point.y, expected[i].y, 5e-6) << i;
    // Exact comparison works because the segment width is 20 / 64 = 0.3125 and the starts are its
    // multiples: 34 * 0.3125 = 10.625 and 35 * 0.3125 = 10.9375.
    EXPECT_EQ(records[i].firstStart.x, expected[i].firstFrom) << i;
    EXPECT_EQ(records[i].firstEnd.x, expected[i].firstFrom + 0.3125) << i;
    EXPECT_EQ(records[i].firstStart.y, kFan(expected[i].firstFrom)) << "the fan's segment first";
    EXPECT_EQ(records[i].secondStart.x, expected[i].secondFrom) << i;
  }
}

TEST(PiecewiseLinearCurves, BoxesDecideWhetherPiecesAreLookedAt) {
  std::vector<MvPWLIntersection> records;
  // The flat curves lie at y 0 and y 50, so their boxes are disjoint.
  EXPECT_FALSE(MvBuildPWL(3, 0, 10, [](double) { return 0.0; })
                   ->Intersect(MvBuildPWL(3, 0, 10, [](double) { return 50.0; }), true, records));
  EXPECT_TRUE(records.empty());
  // A null partner counts as no intersection.
  EXPECT_FALSE(MvBuildPWL(3, 0, 10, kFan)->Intersect(nullptr, true, records));

  // A box starts empty and grows with each point. Sharing only the edge x = 1 is an overlap, while
  // a gap of 0.0001 is not.
  MvPWLBox a;
  a.Extend({0, 0, 0});
  a.Extend({1, 1, 0});
  MvPWLBox touching;
  touching.Extend({1, 0.5, 0});
  touching.Extend({2, 3, 0});
  MvPWLBox apart;
  apart.Extend({1.0001, 0, 0});
  EXPECT_TRUE(a.Overlaps(touching));
  EXPECT_TRUE(touching.Overlaps(a));
  EXPECT_FALSE(a.Overlaps(apart));
  EXPECT_FALSE(a.Overlaps(MvPWLBox())) << "the empty box";
  // Contains allows a small tolerance, somewhere between 1e-11 and 1e-9.
  EXPECT_TRUE(a.Contains({1 + 1e-11, 0, 0}));
  EXPECT_FALSE(a.Contains({1 + 1e-9, 0, 0}));
  // Two crossing segments whose boxes only touch still cross.
  const MvPWLPtr up = std::make_shared<MvPWLFunction>(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0));
  const MvPWLPtr corner = std::make_shared<MvPWLFunction>(AcGePoint3d(2, 2, 0), AcGePoint3d(4, 0, 0));
  EXPECT_TRUE(up->Intersect(corner, true, records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].point.isEqualTo(AcGePoint3d(2, 2, 0)));
}

TEST(PiecewiseLinearCurves, IntersectingFunctionsRefinesEachCrossing) {
  // The list starts with a stale record at the origin, which would fail the distance check below
  // if the call kept it.
  std::vector<MvPWLIntersection> records = {MvPWLIntersection{}};
  ASSERT_TRUE(MvIntersectFunctions(6, 0, 20, kFan, 6, 0, 20, kSystem, records));
  ASSERT_FALSE(records.empty());
  const AcGePoint3d truth(std::sqrt(120.0), 360, 0);
  for (const MvPWLIntersection& record : records) {
    EXPECT_LT(record.point.distanceTo(truth), 0.001) << record.point.x << "," << record.point.y;
    // Sixteen parts of a 0.3125 segment are about 0.0195 wide; the limit of about 0.039 leaves
    // room for rounding but still fails an unrefined segment.
    EXPECT_LT(record.firstEnd.x - record.firstStart.x, 0.3125 / 8) << "a depth-4 segment of a coarse one";
  }
  std::vector<MvPWLIntersection> none;
  EXPECT_FALSE(MvIntersectFunctions(3, 0, 10, [](double) { return 0.0; }, 3, 0, 10, [](double) { return 50.0; }, none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
