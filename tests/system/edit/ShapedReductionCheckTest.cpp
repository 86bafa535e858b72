// The connection with reduction check between rectangular ends, flat-oval ends and ends
// of two shapes over the test catalogue: reducers and offset reducers, S-bends, the
// transition to a circular end, the flat-oval reducers and S-bends, and the mended
// S-bend without an offset.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::FaceEnds;
using aerodux::test::JoinedThrough;
using aerodux::test::Meets;
using aerodux::test::SystemWorkspace;

class ShapedReductionCheck : public aerodux::test::SystemTableTest {
 protected:
  MvProduct* Rect(double width, double height) { return Make("VRectStraight", {{"a", width}, {"b", height}}); }
  MvProduct* Oval(double width, double height) {
    return Make("VFlatOvalStraight", {{"width", width}, {"height", height}});
  }
  bool Join(MvProduct* a, MvProduct* b, const std::string& fittingName = "") {
    return MvSystemResolver::ConnectWithReductionCheck(&table, workspace.Selector(), a, b, 1, 0, false, false,
                                                       fittingName, false, true);
  }
  // The one product between joint 1 of a and joint 0 of b; null (a failure) otherwise.
  MvProduct* OneBetween(MvProduct* a, MvProduct* b) {
    const auto between = JoinedThrough(table, a, 1, b, 0);
    if (!between || between->size() != 1) {
      ADD_FAILURE() << "not joined through one product\n" << DescribeTable(table);
      return nullptr;
    }
    return between->front();
  }
  std::string JointKind(MvProduct* product, int index) const {
    const MvJoint* joint = std::as_const(product->joints)[static_cast<unsigned int>(index)];
    return joint != nullptr ? joint->GetClassName() : "";
  }

};

// 400 wide and 200 high down to 300 wide: centred across the width, flush in height.
TEST_F(ShapedReductionCheck, ARectangularReducerTakesTheSizesAndOffsetsOfTheEnds) {
  for (const std::string fittingName : {"", "VRectReducer"}) {
    SCOPED_TRACE(fittingName);
    table.Clear(true);
    MvProduct* big = Rect(400, 200);
    MvProduct* small = Rect(300, 200);
    FaceEnds(big, 1, small, 0, AcGePoint3d(500, 0, 0));
    ASSERT_TRUE(Join(big, small, fittingName));
    MvProduct* reducer = OneBetween(big, small);
    ASSERT_NE(reducer, nullptr);
    EXPECT_EQ(reducer->GetClassName(), "VRectReducer");
    const std::map<std::string, double> expected{{"a", 400}, {"b", 200}, {"c", 300}, {"d", 200}, {"e", 0}, {"f", -50}};
    for (const auto& [name, value] : expected) EXPECT_EQ(reducer->GetData(name), value) << name;
    if (fittingName.empty()) {
      EXPECT_NE(reducer->GetData("l"), 500) << "its own length";
    } else {
      EXPECT_EQ(reducer->GetData("l"), 500) << "the distance of the ends";
    }
    EXPECT_TRUE(Meets(big, 1, reducer, 0));
    const AcGePoint3d outlet = reducer->GetGlobalJointPosition(1);
    EXPECT_NEAR(outlet.y, 0, 1e-9) << "on the small end's axis";
    EXPECT_NEAR(outlet.z, 0, 1e-9);
  }
}

TEST_F(ShapedReductionCheck, MatchingRectangularEndsAreJoinedDirectlyUnlessTheirAxesLieApart) {
  for (const double apart : {0.05, 0.1}) {
    SCOPED_TRACE(apart);
    table.Clear(true);
    MvProduct* a = Rect(400, 200);
    MvProduct* b = Rect(400, 200);
    FaceEnds(a, 1, b, 0, AcGePoint3d(500, apart, 0));
    ASSERT_TRUE(Join(a, b));
    const auto between = JoinedThrough(table, a, 1, b, 0);
    ASSERT_TRUE(between) << DescribeTable(table);
    if (apart < 0.1) {
      EXPECT_TRUE(between->empty());
      continue;
    }
    ASSERT_EQ(between->size(), 1u);
    MvProduct* reducer = between->front();
    EXPECT_EQ(reducer->GetClassName(), "VRectReducer");
    EXPECT_TRUE(Meets(a, 1, reducer, 0));
    EXPECT_NEAR(reducer->GetGlobalJointPosition(1).y, apart, 1e-9);
  }
}

// The second end lies 150 below the first: the S-bend is turned over, so that its
// upward offset of 150 leads down to the second end.
TEST_F(ShapedReductionCheck, ARectangularSBendTakesUpAnOffsetBelow) {
  MvProduct* a = Rect(400, 200);
  MvProduct* b = Rect(400, 200);
  FaceEnds(a, 1, b, 0, AcGePoint3d(1000, 0, -150));
  ASSERT_TRUE(Join(a, b, "VRectSBend"));
  MvProduct* bend = OneBetween(a, b);
  ASSERT_NE(bend, nullptr);
  EXPECT_EQ(bend->GetClassName(), "VRectSBend");
  EXPECT_EQ(bend->GetData("e"), 150);
  EXPECT_EQ(bend->GetData("l"), 1000);
  EXPECT_TRUE(Meets(a, 1, bend, 0));
  EXPECT_TRUE(Meets(bend, 1, b, 0)) << DescribeTable(table);
}

// The mend: an S-bend asked for between ends on one axis is not needed; the ends are
// joined when they fit, else not.
TEST_F(ShapedReductionCheck, AnSBendWithoutAnOffsetJoinsTheEndsDirectly) {
  MvProduct* a = Rect(400, 200);
  MvProduct* b = Rect(400, 200);
  FaceEnds(a, 1, b, 0, AcGePoint3d(800, 0.001, 0));
  ASSERT_TRUE(Join(a, b, "VRectSBend"));
  const auto between = JoinedThrough(table, a, 1, b, 0);
  ASSERT_TRUE(between);
  EXPECT_TRUE(between->empty());

  MvProduct* c = Rect(400, 200);
  MvProduct* d = Rect(300, 200);
  FaceEnds(c, 1, d, 0, AcGePoint3d(800, 0, 0));
  const int before = Count();
  EXPECT_FALSE(Join(c, d, "VRectSBend"));
  EXPECT_EQ(Count(), before);
  EXPECT_EQ(c->connections.size(), 0);
}

// A male circular end gets a very short straight between it and the transition, which
// lies on the rectangular end, or on the first end where the second stretches.
TEST_F(ShapedReductionCheck, AMaleCircularEndMeetsARectangularOneThroughATransitionAndAShortStraight) {
  for (const bool circularFirst : {true, false}) {
    SCOPED_TRACE(circularFirst ? "the bend first" : "the straight first");
    table.Clear(true);
    MvProduct* bend = Make("VCircBend", {{"diameter1", 200}, {"angle", 90}});
    MvProduct* rect = Rect(400, 200);
    MvProduct* first = circularFirst ? bend : rect;
    MvProduct* second = circularFirst ? rect : bend;
    FaceEnds(first, 1, second, 0, AcGePoint3d(600, 0, 0));
    ASSERT_TRUE(Join(first, second));
    const auto between = JoinedThrough(table, bend, circularFirst ? 1 : 0, rect, circularFirst ? 0 : 1);
    ASSERT_TRUE(between) << DescribeTable(table);
    ASSERT_EQ(between->size(), 2u);
    MvProduct* straight = (*between)[0];
    MvProduct* transition = (*between)[1];
    EXPECT_EQ(straight->GetClassName(), "VCircStraight");
    EXPECT_EQ(straight->GetLength(), 0.1);
    EXPECT_EQ(JointKind(straight, 0), "VCircFemale");
    EXPECT_EQ(JointKind(straight, 1), "VCircFemale");
    EXPECT_EQ(transition->GetClassName(), "VRectCircTrans");
    EXPECT_EQ(JointKind(transition, 1), "VCircMale") << "ReMa";
    EXPECT_EQ(transition->GetData("d"), 200);
    EXPECT_TRUE(Meets(bend, circularFirst ? 1 : 0, straight, 0));
    if (circularFirst) {
      EXPECT_TRUE(Meets(straight, 1, transition, 1)) << "the stretching straight follows later";
    } else {
      EXPECT_TRUE(Meets(rect, 1, transition, 0));
    }
  }
}

// The big first end male or female, the small second end female: a concentric reducer
// whose joint group starts at the big end's other gender.
TEST_F(ShapedReductionCheck, AFlatOvalReducerTakesTheGenderOfTheBigEnd) {
  const struct {
    const char* className;
    const char* bigEnd;
    const char* reducerEnds[2];
  } cases[] = {
      {"VFlatOvalBend", "VFlatOvalMale", {"VFlatOvalFemale", "VFlatOvalMale"}},
      {"VFlatOvalStraight", "VFlatOvalFemale", {"VFlatOvalMale", "VFlatOvalMale"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    table.Clear(true);
    MvProduct* big = Make(c.className, {{"width", 250}, {"height", 150}, {"angle", 90}});
    MvProduct* small = Oval(200, 100);
    ASSERT_EQ(JointKind(big, 1), c.bigEnd);
    FaceEnds(big, 1, small, 0, AcGePoint3d(500, 0, 0));
    ASSERT_TRUE(Join(big, small));
    MvProduct* reducer = OneBetween(big, small);
    ASSERT_NE(reducer, nullptr);
    EXPECT_EQ(reducer->GetClassName(), "VFlatOvalReducer");
    EXPECT_EQ(JointKind(reducer, 0), c.reducerEnds[0]);
    EXPECT_EQ(JointKind(reducer, 1), c.reducerEnds[1]);
    EXPECT_TRUE(Meets(big, 1, reducer, 0)) << "joint 0 at the first product";
  }
}

// Offsets that put the small end neither flush nor centred have no offset type.
TEST_F(ShapedReductionCheck, AFlatOvalReductionOfNoOffsetTypeFails) {
  MvProduct* big = Oval(250, 150);
  MvProduct* small = Oval(200, 100);
  FaceEnds(big, 1, small, 0, AcGePoint3d(500, 7, 3));
  const int before = Count();
  EXPECT_FALSE(Join(big, small));
  EXPECT_EQ(Count(), before);
  EXPECT_EQ(big->connections.size(), 0);
}

// Equal ends 200 apart along their third axes and 5 along their second: the easy S-bend
// takes up the 200; the plain one offsets along the second axes only.
TEST_F(ShapedReductionCheck, AFlatOvalSBendTakesUpTheOffsetOfItsKind) {
  for (const std::string fittingName : {"VFlatOvalSEasyBend", "VFlatOvalSBend"}) {
    SCOPED_TRACE(fittingName);
    table.Clear(true);
    MvProduct* a = Oval(250, 150);
    MvProduct* b = Oval(250, 150);
    FaceEnds(a, 1, b, 0, AcGePoint3d(1000, 5, 200));
    if (fittingName == "VFlatOvalSBend") {
      EXPECT_FALSE(Join(a, b, fittingName));
      EXPECT_EQ(Count(), 2);
      continue;
    }
    ASSERT_TRUE(Join(a, b, fittingName));
    MvProduct* bend = OneBetween(a, b);
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->GetClassName(), "VFlatOvalSEasyBend");
    EXPECT_EQ(bend->GetData("offset"), 200);
    EXPECT_EQ(bend->GetData("length"), 1000);
    EXPECT_TRUE(Meets(a, 1, bend, 0));
  }
}

// Flanged ends (wider than 250) give the flanges their allowance; the S-bend is never
// longer than the longest one.
TEST_F(ShapedReductionCheck, AFlatOvalSBendIsShortenedByItsFlangesAndCapped) {
  const struct {
    double width;
    double apart;
    double length;
  } cases[] = {{300, 2000, 1524}, {300, 1500, 1500 - 165.1}, {250, 1000, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.apart) + " apart");
    table.Clear(true);
    MvProduct* a = Oval(c.width, 150);
    MvProduct* b = Oval(c.width, 150);
    FaceEnds(a, 1, b, 0, AcGePoint3d(c.apart, 100, 0));
    ASSERT_TRUE(Join(a, b, "VFlatOvalSBend")) << DescribeTable(table);
    MvProduct* bend = OneBetween(a, b);
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->GetClassName(), "VFlatOvalSBend");
    EXPECT_NEAR(bend->GetData("length"), c.length, 1e-9);
    EXPECT_EQ(bend->GetData("offset"), 100);
  }
}

// A flat-oval end and a female circular or a rectangular end on one axis: a concentric
// transition on the flat-oval end, its joint group from the flat-oval end's gender.
TEST_F(ShapedReductionCheck, AFlatOvalEndMeetsACircularOrRectangularOneThroughATransition) {
  const struct {
    const char* className;
    std::map<std::string, double> measures;
    const char* transition;
    const char* ends[2];
  } cases[] = {
      {"VCircStraight", {{"diameter", 125}}, "VFlatOvalCircTrans", {"VFlatOvalMale", "VCircMale"}},
      {"VRectStraight", {{"a", 200}, {"b", 100}}, "VFlatOvalRectTrans", {"VFlatOvalMale", "VRectFlanged"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    table.Clear(true);
    MvProduct* oval = Oval(250, 150);
    MvProduct* other = Make(c.className, c.measures);
    FaceEnds(oval, 1, other, 0, AcGePoint3d(500, 0, 0));
    ASSERT_TRUE(Join(oval, other));
    MvProduct* transition = OneBetween(oval, other);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->GetClassName(), c.transition);
    EXPECT_EQ(JointKind(transition, 0), c.ends[0]) << "FoMa at a female end";
    EXPECT_EQ(JointKind(transition, 1), c.ends[1]);
    EXPECT_TRUE(Meets(oval, 1, transition, 0));
    const AcGePoint3d outlet = transition->GetGlobalJointPosition(1);
    EXPECT_NEAR(outlet.y, 0, 1e-9) << "on the other end's axis";
    EXPECT_NEAR(outlet.z, 0, 1e-9);
  }
}

}  // namespace
