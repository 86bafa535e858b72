// The part-field paths over a small drawing: a bend of 90 degrees, a rectangular straight
// with one loose flange, a circular straight with two connections and a flexible duct.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "ExchangeTestSupport.h"
#include "api/PartQuery.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "product/VRectFlanged.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "room_text/MvVariableManager.h"

namespace {

// Indexes both ids and parts; kPartCount is their size. The fixture has a method of the same name,
// which is why the type is written as "enum Part" in places.
enum Part { kBend, kRect, kCirc, kFlex, kPartCount };

// The x axis lies along the world's X and the y axis along its Y, so the normal is (0, 0, 1), as
// the vector test expects.
MvSituation At(double x, double y, double z) {
  return MvSituation(AcGePoint3d(x, y, z), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

// Builds the whole drawing anew for each test: the four parts of the enum and one more circular
// straight, which is there to give kCirc its second connection. The tests query the products in
// parts, which the fixture owns, so a test may change their fields without touching the entities.
class PartQueries : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { exchangetest::RegisterProductClasses(); }
  PartQueries() {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    auto* bend = new VCircBend(160, 200, std::numbers::pi / 2);
    ids[kBend] = Add(bend, At(0, 0, 0));
    auto* rect = new VRectStraight(300, 500, 1200);
    // The first joint alone is made loose, so the two joints of one product give both answers to
    // the Loose path, 1 and 0.
    VRectFlanged::Cast(rect->joints[0u])->flangeStatus = 1;
    ids[kRect] = Add(rect, At(0, 2000, 0));
    auto* circ = new VCircStraight(160, 1000);
    ids[kCirc] = Add(circ, At(1000, 0, 0));
    auto* flex = new VCircFlex(125);
    flex->situation = At(5000, 0, 0);
    // The duct starts at its own placement and ends 1000 further along X and along Y, at (6000,
    // 1000, 0); the vector test checks that its last curve point lies there.
    flex->SetControlPoints(At(5000, 0, 0), MvSituation(AcGePoint3d(6000, 1000, 0), AcGeVector3d(0, -1, 0),
                                                        AcGeVector3d(1, 0, 0)));
    ids[kFlex] = Add(flex, At(5000, 0, 0));
    // The bend is joined to joint 0 of the circular straight and the extra straight to its joint
    // 1. This leaves kCirc with two connections, which the Count and Connection paths rely on.
    exchangetest::Join(ids[kBend], 1, ids[kCirc], 0);
    auto* other = new VCircStraight(160, 1000);
    exchangetest::Join(Add(other, At(2000, 0, 0)), 0, ids[kCirc], 1);
    // Comes after the joins, because the products fetched here must already have their
    // connections.
    for (int i = 0; i < kPartCount; ++i) parts[i].reset(query.GetPart(Handle(ids[i])));
  }
  ~PartQueries() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId Add(MvProduct* product, const MvSituation& placement) {
    return exchangetest::AddPlaced(db, product, placement, "KX1");
  }
  static std::string Handle(AcDbObjectId id) { return MvAcProductInterface::HandleToString(id.handle()); }
  MvProduct* Part(enum Part which) { return parts[which].get(); }

  AcDbDatabase db;
  AcDbObjectId ids[kPartCount];
  // Initialized with the address of db, so it has to stay declared after it; members are destroyed
  // in reverse order, the query before its database.
  PartQuery query{&db};
  std::unique_ptr<MvProduct> parts[kPartCount];
};

// Curve and joint positions are calculated, so points are compared to within 1e-6 rather than
// exactly.
AcGeTol Loose() {
  AcGeTol tolerance;
  tolerance.setEqualPoint(1e-6);
  return tolerance;
}

constexpr double kUnset = -7.0;  // what a failing number query leaves

struct NumberCase {
  enum Part part;
  const char* path;
  bool answer;
  double value;  // kUnset: left as it was
};

// Paths ignore case, but the name in the brackets of Meassure does not: [angle] answers and
// [Angle] fails. The two spellings are different paths: Meassure reads a value by name, while
// Measure with a name in brackets is refused. What follows the closing bracket of Meassure is
// ignored.
TEST_F(PartQueries, AnswerNumbersByPath) {
  // The bend's angle of pi/2 comes out as 90 degrees. The straight made with 300 and 500 gives 500
  // as Dim1 and 300 as Dim2, and a circular joint gives its diameter for both. MeasureByIndex
  // counts from 1, so [0] fails. Index 4294967296 is 2^32 and would become 0, a valid joint, if it
  // were wrapped to 32 bits.
  const NumberCase cases[] = {
      {kCirc, "Count(/Part/Connection)", true, 2},
      {kCirc, "count(/part/connection)", true, 2},
      {kBend, "Count(/Part/Joint)", true, 2},
      {kBend, "Count(/Part/TextItem)", true, 0},
      {kBend, "/Part/Meassure[angle]", true, 90},
      {kBend, "/part/meassure[diameter1]", true, 160},
      {kBend, "/Part/Meassure[diameter1]trailing", true, 160},
      {kBend, "/Part/Meassure[Angle]", false, kUnset},
      {kBend, "/Part/Meassure[]", false, kUnset},
      {kBend, "/Part/Measure[angle]", false, kUnset},
      {kBend, "/Part/MeasureByIndex[0]/Value", false, kUnset},
      {kBend, "/Part/MeasureByIndex[1]/Name", false, kUnset},
      {kRect, "/Part/Joint[0]/Dim1", true, 500},
      {kRect, "/Part/Joint[0]/Dim2", true, 300},
      {kCirc, "/Part/Joint[1]/Dim1", true, 160},
      {kCirc, "/Part/Joint[1]/Dim2", true, 160},
      {kCirc, "/Part/Joint[2]/Dim1", false, kUnset},
      {kRect, "/Part/Joint[0]", false, kUnset},
      {kRect, "/Part/Joint[-1]/Dim1", false, kUnset},
      {kRect, "/Part/Joint[4294967296]/Dim1", false, kUnset},
      {kRect, "/Part/Joint[0]/Loose", true, 1},
      {kRect, "/Part/Joint[1]/Loose", true, 0},
      {kCirc, "/Part/Joint[0]/Loose", false, kUnset},
      {kRect, "/Part/Joint[0]/Shape", false, kUnset},
      {kRect, "/Part/InsulationThickness", false, kUnset},
      {kRect, "/Part/NoSuchField", false, kUnset},
  };
  for (const NumberCase& c : cases) {
    // Reset for each case; for a refused path the expected value is kUnset too, so the second
    // check proves that nothing was written.
    double value = kUnset;
    EXPECT_EQ(query.QueryPartDouble(Part(c.part), c.path, value), c.answer) << c.path;
    EXPECT_NEAR(value, c.value, 1e-9) << c.path;
  }
}

TEST_F(PartQueries, CountMeasuresAndGiveThemByIndexInNameOrder) {
  // The expected names and values come from the product's own map: index 1 is its first entry and
  // index size() its last, so size() + 1 is the first index to fail.
  MvObject::DataMap measures;
  Part(kBend)->GetData(measures);
  ASSERT_GE(measures.size(), 2u);
  double count = 0;
  ASSERT_TRUE(query.QueryPartDouble(Part(kBend), "Count(/Part/Measure)", count));
  EXPECT_EQ(count, static_cast<double>(measures.size()));
  std::string name;
  ASSERT_TRUE(query.QueryPartString(Part(kBend), "/Part/MeasureByIndex[1]/Name", name));
  EXPECT_EQ(name, measures.begin()->first);
  double value = 0;
  ASSERT_TRUE(query.QueryPartDouble(Part(kBend), "/Part/MeasureByIndex[1]/Value", value));
  const double first = measures.begin()->second;
  // The map holds angles in radians while the query gives degrees, and a name that begins with
  // "ang" marks an angle: pi/2 in the map is 90 in the answer. Other measures come through
  // unchanged.
  EXPECT_DOUBLE_EQ(value, name.starts_with("ang") ? first * 180 / std::numbers::pi : first);
  const std::string last = "/Part/MeasureByIndex[" + std::to_string(measures.size()) + "]/Name";
  EXPECT_TRUE(query.QueryPartString(Part(kBend), last, name));
  EXPECT_EQ(name, measures.rbegin()->first);
  // Still holds the last entry's name; emptied so that the check below shows the failing call puts
  // nothing there.
  name.clear();
  const std::string beyond = "/Part/MeasureByIndex[" + std::to_string(measures.size() + 1) + "]/Name";
  EXPECT_FALSE(query.QueryPartString(Part(kBend), beyond, name));
  EXPECT_EQ(name, "");
}

struct TextCase {
  enum Part part;
  const char* path;
  bool answer;
  const char* text;
};

TEST_F(PartQueries, AnswerTextsByPath) {
  // Set on the fixture's product, not on the entity in the drawing; the query reads the product it
  // is handed.
  Part(kRect)->model = "Duct";
  Part(kRect)->artNr = "4711";
  // A joint path needs a known field after the index, and FlangeType answers for the rectangular
  // joint but not for the circular one. BoxName and the block handles answer false here, not true
  // with an empty text.
  const TextCase cases[] = {
      {kRect, "/Part/Joint[0]/Shape", true, "Rectangular"},
      {kCirc, "/part/joint[1]/shape", true, "Circular"},
      {kCirc, "/Part/Joint[2]/Shape", false, ""},
      {kRect, "/Part/Joint[0]", false, ""},
      {kRect, "/Part/Joint[0]/Width", false, ""},
      {kCirc, "/Part/Joint[0]/FlangeType", false, ""},
      {kBend, "/Part/ClassName", true, "VCircBend"},
      {kRect, "/Part/ProductName", true, "Duct"},
      {kRect, "/Part/ItemNumber", true, "4711"},
      {kRect, "/Part/System", true, "KX1"},
      {kRect, "/Part/BoxName", false, ""},
      {kRect, "/Part/ActivatedBlockHandle", false, ""},
      {kRect, "/Part/ActivatedBlockGroupHandle", false, ""},
      {kRect, "/Part/TextItem[0]/Handle", false, ""},
      {kRect, "/Part/NoSuchField", false, ""},
      {kRect, "/Nope/Nothing", false, ""},
      {kRect, "/Part/TextVariable/", false, ""},
  };
  for (const TextCase& c : cases) {
    std::string text;
    EXPECT_EQ(query.QueryPartString(Part(c.part), c.path, text), c.answer) << c.path;
    EXPECT_EQ(text, c.text) << c.path;
  }
  std::string flange;
  ASSERT_TRUE(query.QueryPartString(Part(kRect), "/Part/Joint[0]/FlangeType", flange));
  EXPECT_EQ(flange, VRectFlanged::Cast(Part(kRect)->joints[0u])->GetFlangeTypeAsString(false));
  // Joint 0 is the one made loose in the fixture, so this shows that the type text leaves the
  // loose state out; that is read through the Loose path.
  EXPECT_EQ(flange.find("-LOOSE"), std::string::npos);
}

TEST_F(PartQueries, ReadTextVariablesByTheirUpperCaseName) {
  Part(kCirc)->flow = 42.5;
  // A manager of its own gives the expected text under "FLOW", while the path says "flow". The
  // text must not be empty, or two empty answers would pass as equal.
  MvVariableManager variables;
  variables.Initialize();
  const std::string expected = variables.GetVarValue(Part(kCirc), "FLOW");
  ASSERT_FALSE(expected.empty());
  std::string text;
  ASSERT_TRUE(query.QueryPartString(Part(kCirc), "/Part/TextVariable/flow", text));
  EXPECT_EQ(text, expected);
}

struct VectorCase {
  enum Part part;
  const char* path;
  bool answer;
  AcGePoint3d value;  // (0, 0, 0): nothing written
};

TEST_F(PartQueries, AnswerPointsAndVectorsByPath) {
  // A connection's position is that of the product's own joint it sits on, so the second
  // connection's joint index leads to the expected placement.
  const MvSituation circEnd = Part(kCirc)->GetGlobalJointSituation(Part(kCirc)->connections.GetAt(1)->jointIndex);
  // Ten points are asked for, so [9] is the last one; the cases below expect index 9 to answer and
  // 10 to fail.
  const AcGePoint3d curveEnd = VCircFlex::Cast(Part(kFlex))->GetCurvePoints(10, false)[9];
  AcGePoint3dArray controls;
  VCircFlex::Cast(Part(kFlex))->GetControlPoints(controls, false);
  // Directions are written as the origin plus the vector, so that points and vectors share one
  // expected type. Control points run from 0 to 3. Curve points belong to the flexible duct, so
  // the same path fails on the circular straight.
  const VectorCase cases[] = {
      {kRect, "/Part/Position", true, AcGePoint3d(0, 2000, 0)},
      {kRect, "/part/direction", true, AcGePoint3d(1, 0, 0)},
      {kRect, "/Part/Normal", true, AcGePoint3d(0, 0, 1)},
      {kCirc, "/Part/Connection[1]/Position", true, circEnd.origin},
      {kCirc, "/Part/Connection[1]/Direction", true, AcGePoint3d::kOrigin + circEnd.xAxis},
      {kCirc, "/Part/Connection[-1]/Position", false, AcGePoint3d::kOrigin},
      {kCirc, "/Part/Connection[5]/Position", false, AcGePoint3d::kOrigin},
      {kCirc, "/Part/Connection[0]/Size", false, AcGePoint3d::kOrigin},
      {kFlex, "/Part/CurvePoint[9]/Position", true, curveEnd},
      {kFlex, "/Part/CurvePoint[10]/Position", false, AcGePoint3d::kOrigin},
      {kFlex, "/Part/CurvePoint[-1]/Position", false, AcGePoint3d::kOrigin},
      {kFlex, "/Part/ControlPoint[3]/Position", true, controls[3]},
      {kFlex, "/Part/ControlPoint[4]/Position", false, AcGePoint3d::kOrigin},
      {kCirc, "/Part/CurvePoint[9]/Position", false, AcGePoint3d::kOrigin},
      {kCirc, "/Part/Joint[1]/Position", true, Part(kCirc)->GetGlobalJointPosition(1)},
      {kCirc, "/Part/Joint[2]/Position", false, AcGePoint3d::kOrigin},
      {kRect, "/Part/Joint[0]", false, AcGePoint3d::kOrigin},
      {kRect, "/Part/NoSuchField", false, AcGePoint3d::kOrigin},
  };
  for (const VectorCase& c : cases) {
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(query.QueryPartVector(Part(c.part), c.path, x, y, z), c.answer) << c.path;
    EXPECT_TRUE(AcGePoint3d(x, y, z).isEqualTo(c.value, Loose())) << c.path;
  }
  // The case above compares the query with the product's own curve; this ties that curve to the
  // end point set in the fixture.
  EXPECT_TRUE(curveEnd.isEqualTo(AcGePoint3d(6000, 1000, 0), Loose()));
}

TEST_F(PartQueries, FindTheProductOfAHandleAndFailWithoutOne) {
  ASSERT_TRUE(Part(kBend));
  EXPECT_EQ(Part(kBend)->IsA()->GetName(), std::string("VCircBend"));
  EXPECT_EQ(query.GetPart("FFFFF"), nullptr);
  EXPECT_EQ(query.GetPart(""), nullptr);
  PartQuery working;  // the working database
  std::unique_ptr<MvProduct> again(working.GetPart(Handle(ids[kRect])));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->IsA()->GetName(), std::string("VRectStraight"));
  double value = kUnset;
  std::string text;
  // Without a product the three kinds of query fail alike and leave their results untouched.
  EXPECT_FALSE(query.QueryPartDouble(nullptr, "/Part/Flow", value));
  EXPECT_FALSE(query.QueryPartString(nullptr, "/Part/NoSuchField", text));
  // One variable stands for all three coordinates, so the single check below covers a write to x,
  // y or z.
  EXPECT_FALSE(query.QueryPartVector(nullptr, "/Part/Position", value, value, value));
  EXPECT_EQ(value, kUnset);
}

// For a path that does not match, index and rest are expected to keep the 0 and the empty text
// they start with.
struct IndexCase {
  const char* path;
  bool matches;
  int index;
  const char* rest;
};

// The joint path splits into a number and the rest from the slash on. It takes leading blanks and
// a plus, stops at the first character that is no digit ("12abc" gives 12), and makes 0 of a text
// without digits. A negative index still matches, so refusing it is left to the code that uses it.
TEST(PartQueryPaths, SplitIndexedPaths) {
  // Numbers too large for an int are held at its limits instead of wrapping. The lowest int is
  // written as a subtraction because 2147483648 itself does not fit an int. Empty brackets, a
  // missing bracket and a path that ends at the bracket do not match.
  const IndexCase cases[] = {
      {"/Part/Joint[2]/Shape", true, 2, "/Shape"},
      {"/part/JOINT[ +7]/x", true, 7, "/x"},
      {"/Part/Joint[-1]/Dim1", true, -1, "/Dim1"},
      {"/Part/Joint[abc]/Dim1", true, 0, "/Dim1"},
      {"/Part/Joint[12abc]/Dim1", true, 12, "/Dim1"},
      {"/Part/Joint[4294967296]/Dim1", true, 2147483647, "/Dim1"},
      {"/Part/Joint[-99999999999]/Dim1", true, -2147483647 - 1, "/Dim1"},
      {"/Part/Joint[0]", false, 0, ""},
      {"/Part/Joint[]/Dim1", false, 0, ""},
      {"/Part/Joint[0/Dim1", false, 0, ""},
      {"/Part/Jointer[0]/Dim1", false, 0, ""},
      {"/Part/Joint", false, 0, ""},
  };
  for (const IndexCase& c : cases) {
    int index = 0;
    std::string rest;
    EXPECT_EQ(PartQuery::ParseJointPath(c.path, index, rest), c.matches) << c.path;
    EXPECT_EQ(index, c.index) << c.path;
    EXPECT_EQ(rest, c.rest) << c.path;
  }
  EXPECT_TRUE(PartQuery::PathEquals("/PART/flow", "/Part/Flow"));
  // Case is the one difference shown to be ignored; a trailing blank makes the paths unequal.
  EXPECT_FALSE(PartQuery::PathEquals("/Part/Flow ", "/Part/Flow"));
}

}  // namespace
