// The plan segment set and its clipping by a cut body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modeler/Body.h"
#include "outline/PlanSegmentSet.h"

namespace {

struct Expected {
  AcGePoint3d start, end;
};

AcGeTol Near() {
  AcGeTol tol;
  tol.setEqualPoint(1e-6);
  return tol;
}

void ExpectSegments(const PlanSegmentSet& set, const std::vector<Expected>& expected, const std::string& name) {
  ASSERT_EQ(set.size(), expected.size()) << name;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(set[i].start.isEqualTo(expected[i].start, Near())) << name << " start " << i;
    EXPECT_TRUE(set[i].end.isEqualTo(expected[i].end, Near())) << name << " end " << i;
  }
}

// A box from x 100 to 200, y −50 to 50, z −50 to 50.
AModeler::Body CutBox() { return AModeler::Body::box(AModeler::Point3d(100, -50, -50), AModeler::Vector3d(100, 100, 100)); }

TEST(PlanSegmentSet, HoldsEachSegmentOnceInSegmentOrder) {
  PlanSegmentSet set;
  EXPECT_TRUE(set.Insert({5, 0, 0}, {6, 0, 0}));
  EXPECT_TRUE(set.Insert({1, 0, 0}, {2, 0, 0}));
  EXPECT_TRUE(set.Insert({1, 0, 0}, {1, 5, 0}));
  // Within 1e-5 at both ends: the same segment.
  EXPECT_FALSE(set.Insert({1 + 4e-6, 0, 0}, {2, 4e-6, 0}));
  // The reverse is another segment.
  EXPECT_TRUE(set.Insert({2, 0, 0}, {1, 0, 0}));
  ExpectSegments(set, {{{1, 0, 0}, {1, 5, 0}}, {{1, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {1, 0, 0}}, {{5, 0, 0}, {6, 0, 0}}},
                 "order");
}

struct ClipCase {
  const char* name;
  std::vector<Expected> input;
  std::vector<Expected> expected;
};

TEST(ClipSegmentsByBody, KeepsThePartsOutsideTheBody) {
  const std::vector<ClipCase> cases = {
      // Outside: once, from its lesser end.
      {"outside", {{{0, 100, 0}, {-300, 100, 0}}}, {{{-300, 100, 0}, {0, 100, 0}}}},
      // Through the body: two pieces ending at its faces.
      {"through", {{{0, 0, 0}, {300, 0, 0}}}, {{{0, 0, 0}, {100, 0, 0}}, {{200, 0, 0}, {300, 0, 0}}}},
      // Wholly inside: nothing.
      {"inside", {{{120, 0, 0}, {180, 0, 0}}}, {}},
      // The piece left beyond the body is 0.005 long: dropped.
      {"sliver", {{{150, 0, 0}, {200.005, 0, 0}}}, {}},
      // Equivalent within 1e-5: held once already in the input.
      {"equivalent", {{{0, 100, 0}, {50, 100, 0}}, {{5e-6, 100, 0}, {50, 100 + 5e-6, 0}}}, {{{0, 100, 0}, {50, 100, 0}}}},
      {"empty", {}, {}},
  };
  const AModeler::Body body = CutBox();
  for (const ClipCase& c : cases) {
    PlanSegmentSet set;
    for (const Expected& e : c.input) set.Insert(e.start, e.end);
    ClipSegmentsByBody(set, &body);
    ExpectSegments(set, c.expected, c.name);
  }
}

TEST(ClipSegmentsByBody, ABodyThatNotchesOneSideOfThePrismLeavesOneRun) {
  // A thin box reaching 0.5 into the prism from +y: the prism's faces on that side are
  // cut, the others stay whole, and their pieces overlap.
  const AModeler::Body notch = AModeler::Body::box(AModeler::Point3d(100, 0.5, -5), AModeler::Vector3d(50, 10, 10));
  PlanSegmentSet set;
  set.Insert({0, 0, 0}, {300, 0, 0});
  ClipSegmentsByBody(set, &notch);
  ExpectSegments(set, {{{0, 0, 0}, {300, 0, 0}}}, "notch");
}

TEST(ClipSegmentsByBody, WithoutABodyNothingChanges) {
  PlanSegmentSet set;
  set.Insert({3, 0, 0}, {1, 0, 0});
  ClipSegmentsByBody(set, nullptr);
  ExpectSegments(set, {{{3, 0, 0}, {1, 0, 0}}}, "none");
}

}  // namespace
