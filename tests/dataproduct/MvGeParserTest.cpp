// The geometry texts of generic product definitions: links, joints, terms and the
// parameter names they use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataproduct/MvGeParser.h"
#include "dataproduct/VGenericProduct.h"
#include "joint/VPipeEnd.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

namespace {

// Holds the product that supplies parameter values and the two output lists that the tests
// inspect. The usual order is Parameters, if the text uses names, then Parse, then Only or a
// direct look at joints. Pointers taken from the lists must not be used after the next Parse,
// because it clears both.
class GeometryText : public ::testing::Test {
 protected:
  // Runs once for the suite, not per test; the classes are built before their hierarchy.
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  // A product that publishes the parameters.
  void Parameters(std::vector<std::string> names, std::vector<double> values) {
    // Names and values are paired by index, so both vectors need the same length: {"L", "D"} with
    // {500, 160} makes L 500 and D 160.
    product.VarNames = std::move(names);
    product.VarValues = std::move(values);
  }
  bool Parse(const std::string& text) {
    // Emptied so that the checks see only what this text yields, since some tests parse several
    // texts in a row.
    links.clear();
    joints.clear();
    MvGeParserContext context(text);
    return MvGeParser().ParseObject(context, &product, links, joints);
  }
  template <class Link>
  const Link* Only() {
    // EXPECT is used because ASSERT cannot return from a non-void function. A wrong count or link
    // type ends in null, so callers assert the pointer before using it.
    EXPECT_EQ(links.size(), 1u);
    EXPECT_TRUE(joints.empty());
    return links.size() == 1 ? dynamic_cast<const Link*>(links.front().get()) : nullptr;
  }

  VGenericProduct product;
  MvGeParser::LinkList links;
  MvGeParser::JointList joints;
};

TEST_F(GeometryText, BoxesTakeTheirPlacementWithUnitAxesAndTheirSizesInOrder) {
  ASSERT_TRUE(Parse("box(0,0,0,1,0,0,0,1,0,100,200,300)"));
  const MvBoxLink* box = Only<MvBoxLink>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->placement.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(box->placement.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(box->placement.yAxis, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(box->length, 100);
  EXPECT_EQ(box->height, 200);
  EXPECT_EQ(box->width, 300);

  // The keyword is accepted in another case, and axes of length 2 and 3 come back with length 1.
  ASSERT_TRUE(Parse("Box(0,0,0,2,0,0,0,3,0,1,1,1)"));
  box = Only<MvBoxLink>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->placement.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(box->placement.yAxis, AcGeVector3d(0, 1, 0));
}

TEST_F(GeometryText, BulgesPassTheirSizesInTheOrderOfTheChain) {
  // The length comes last here, whereas a box takes it first.
  ASSERT_TRUE(Parse("BULGE(0,0,0,1,0,0,0,1,0,10,20,30)"));
  const MvBulgeLink* bulge = Only<MvBulgeLink>();
  ASSERT_NE(bulge, nullptr);
  EXPECT_EQ(bulge->chordWidth, 10);
  EXPECT_EQ(bulge->secondWidth, 20);
  EXPECT_EQ(bulge->length, 30);
}

TEST_F(GeometryText, CylindersRunBetweenTheirPointsAlsoWithoutTheClosingParenthesis) {
  // L becomes the z of the end point and D the diameter, so names may stand wherever a number may.
  Parameters({"L", "D"}, {500, 160});
  for (const char* text : {"Cylinder(0,0,0,0,0,L,D)", "Cylinder(0,0,0,0,0,L,D"}) {
    ASSERT_TRUE(Parse(text)) << text;
    const MvCylinderLink* cylinder = Only<MvCylinderLink>();
    ASSERT_NE(cylinder, nullptr) << text;
    EXPECT_EQ(cylinder->start, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(cylinder->end, AcGePoint3d(0, 0, 500));
    EXPECT_EQ(cylinder->diameter, 160);
    EXPECT_EQ(cylinder->placement.xAxis, AcGeVector3d(1, 0, 0));
    EXPECT_EQ(cylinder->placement.origin, AcGePoint3d(0, 0, 0));
  }
}

TEST_F(GeometryText, WordsBeforeAKeywordAreSkippedAndFaultyObjectsYieldNothing) {
  ASSERT_TRUE(Parse("foo,Cone(0,0,0,0,0,100,200,100)"));
  const MvConeLink* cone = Only<MvConeLink>();
  ASSERT_NE(cone, nullptr);
  EXPECT_EQ(cone->end, AcGePoint3d(0, 0, 100));
  EXPECT_EQ(cone->startDiameter, 200);
  EXPECT_EQ(cone->endDiameter, 100);
  // Too few values, a blank before "(", no keyword at all.
  for (const char* text : {"Cone(0,0,0,0,0,100,200)", "Cylinder (0,0,0,0,0,100,50)", "Sphere(1,2,3)", ""}) {
    // A false result has to come with two empty lists, so no half-read object is left behind. The
    // first cone has seven values where the valid one above has eight.
    EXPECT_FALSE(Parse(text)) << text;
    EXPECT_TRUE(links.empty() && joints.empty()) << text;
  }
  // A later keyword of the same text may still yield.
  EXPECT_TRUE(Parse("Cone(1,2),Cylinder(0,0,0,1,0,0,5)"));
  EXPECT_NE(Only<MvCylinderLink>(), nullptr);
}

TEST_F(GeometryText, PipeEndsAreJointsWithoutSystemType) {
  Parameters({"D"}, {160});
  // Ten values: origin, X axis, Y axis and a size, which arrives as the width of the joint's
  // dimension.
  ASSERT_TRUE(Parse("PipeEnd(0,0,0,-1,0,0,0,1,0,D)"));
  ASSERT_TRUE(links.empty());
  ASSERT_EQ(joints.size(), 1u);
  const auto* end = dynamic_cast<const VPipeEnd*>(joints.front().get());
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->situation.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(end->situation.xAxis, AcGeVector3d(-1, 0, 0));
  EXPECT_EQ(end->dimension.GetWidth(), 160);
  EXPECT_EQ(end->systemType, "");
}

TEST_F(GeometryText, TermsFollowTheDefinitionsRule) {
  Parameters({"W", "A", "L"}, {300, 5, 100});
  // A zero on the right of * or / leaves the left value: A*0 stays 5, and 3*Q stays 3 because the
  // unknown Q counts 0, while Q*3 is 0. Products bind before sums (10-2*3 is 4) and equal
  // operators run left to right (W/3/2 is 50). Since .5 gives 0, a number has to begin with a
  // digit; 12abc gives its leading 12.
  const struct {
    const char* term;
    double value;
  } cases[] = {{"W/2+10", 160}, {"A*0", 5}, {"A/0", 5}, {"0", 0},   {"Q", 0},    {"3*Q", 3}, {"Q*3", 0},  {"1.5*2", 3},
               {"-L+20", -80},  {".5", 0},  {"10-2*3", 4}, {"W/3/2", 50}, {"+7", 7}, {"2*W/100", 6}, {"12abc", 12}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(MvGeParser::EvaluateTerm(c.term, &product), c.value) << c.term;
}

TEST_F(GeometryText, NameQueriesCollectEachNameOnce) {
  // A name ends at a digit, so D1 is collected as D. X inside foo(...) is not collected, because
  // foo is no keyword.
  const struct {
    const char* text;
    std::vector<std::string> before;
    std::vector<std::string> names;
  } cases[] = {
      {"Cylinder(0,0,0,0,0,L,D)", {}, {"L", "D"}},
      {"Box(0,0,0,1,0,0,0,1,0,W/2,H*2,D1)", {}, {"W", "H", "D"}},
      {"Cylinder(0,0,0,0,0,L,D)", {"D"}, {"D", "L"}},
      {"foo(X),PipeEnd(0,0,0,1,0,0,0,1,0,Size)", {}, {"Size"}},
  };
  for (const auto& c : cases) {
    // Names already present keep their place and are not added again: starting from D, the text
    // with L and D gives D, L.
    std::vector<std::string> names = c.before;
    MvGeParserContext context(c.text);
    // The call returns false even when it has collected names, so the result must be read from the
    // vector.
    EXPECT_FALSE(MvGeParser().CollectVariableNames(context, names));
    EXPECT_EQ(names, c.names) << c.text;
  }
}

}  // namespace
