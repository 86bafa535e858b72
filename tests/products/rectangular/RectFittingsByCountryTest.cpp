// The reducer, the rectangular-to-circular transitions and the roof transition: default
// lengths, validity, surface and article texts by country, each country in a child
// process of its own; the roof and short transitions' own queries; the transition's
// older records with the sizes of the old conventions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvGrip.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectCircRoofTrans.h"
#include "products/rectangular/VRectCircShortTrans.h"
#include "products/rectangular/VRectCircTrans.h"
#include "products/rectangular/VRectReducer.h"
#include "products/rectangular/VRectRoofTransition.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(RectFittingsCountry, RulesByCountry) {
  rect_test::ExpectRulesInCountries("RectFittingsInCountry", {"SE", "DK", "DE", "HU", "NO"});
}

using rect_test::Made;

// A reducer from 600 x 400 to 400 x 200 with the offsets and length given, after SetData
// (the defaults run).
std::unique_ptr<VRectReducer> Reducer(double e, double f, double l = 300, const char* model = "P") {
  auto reducer = Made<VRectReducer>(model);
  reducer->SetData({{"a", 600}, {"b", 400}, {"c", 400}, {"d", 200}, {"e", e}, {"f", f}, {"l", l}});
  return reducer;
}

// The default length of a reducer with an inlet of a x b, centred outlet c x d.
double ReducerLength(double a, double b, double c, double d) {
  auto reducer = Made<VRectReducer>();
  reducer->SetData({{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"e", (d - b) / 2}, {"f", (c - a) / 2}, {"l", 0}});
  return reducer->length;
}

// A transition from 500 x 400 to Ø315 with the offsets and length given, after SetData.
std::unique_ptr<VRectCircTrans> Transition(double e, double f, double l = 400, const char* model = "P",
                                           double diameter = 315) {
  auto transition = Made<VRectCircTrans>(model);
  transition->SetData({{"a", 500}, {"b", 400}, {"d", diameter}, {"e", e}, {"f", f}, {"l", l}});
  return transition;
}

// The default length of a centred transition from a x b to Ø diameter.
double TransitionLength(double a, double b, double diameter) {
  auto transition = Made<VRectCircTrans>();
  transition->SetData(
      {{"a", a}, {"b", b}, {"d", diameter}, {"e", (diameter - b) / 2}, {"f", (diameter - a) / 2}, {"l", 0}});
  return transition->length;
}

// The roof transition of the examples: "height" 500, "width" 400, length 1200, length1
// 300, a roof of 30 degrees.
std::unique_ptr<VRectRoofTransition> Roof() {
  auto roof = Made<VRectRoofTransition>();
  roof->SetData({{"height", 500}, {"width", 400}, {"length", 1200}, {"length1", 300}, {"angle", kPi / 6}});
  return roof;
}

std::unique_ptr<VRectCircShortTrans> Short() {
  auto piece = Made<VRectCircShortTrans>();
  piece->SetData({{"a", 400}, {"b", 200}, {"d", 250}, {"l", 100}});
  return piece;
}

TEST(RectFittingsInCountry, DISABLED_SE) {
  // The offset types, the negated offsets of type 6, and no "-0".
  EXPECT_EQ(Reducer(-100, -100)->GetDimensionName(), "P 600 400 400 200 300 T1 OTHER");
  EXPECT_EQ(Reducer(0, 0)->GetDimensionName(), "P 600 400 400 200 300 T3 OTHER");
  EXPECT_EQ(Reducer(0, -200)->GetDimensionName(), "P 600 400 400 200 300 T2 OTHER");
  EXPECT_EQ(Reducer(0, -100)->GetDimensionName(), "P 600 400 400 200 300 T4 OTHER");
  EXPECT_EQ(Reducer(-100, 0)->GetDimensionName(), "P 600 400 400 200 300 T5 OTHER");
  EXPECT_EQ(Reducer(-30, 50)->GetDimensionName(), "P 600 400 400 200 300 T6 -50 30 OTHER");
  EXPECT_EQ(Reducer(-30, 0)->GetDimensionName(), "P 600 400 400 200 300 T6 0 30 OTHER");
  // Within 1e-10 of a named position, after the values are read to four decimals.
  EXPECT_EQ(Reducer(-100.00004, -99.99996)->GetDimensionName(), "P 600 400 400 200 300 T1 OTHER");

  // Default lengths: cos 60° · 616.4 = 308.2, reduced to a multiple of 50; with the
  // inch unit only truncated. Equal sections keep the larger side, reduced.
  EXPECT_EQ(ReducerLength(600, 400, 400, 200), 300);
  EXPECT_EQ(ReducerLength(620, 400, 620, 400), 600);
  EXPECT_EQ(Reducer(-100, -100, 275)->length, 275) << "a positive length stays";
  {
    const std::string unit = MvRegUnits::Unit("measure");
    MvRegUnits::SetMeasureUnit("inch");
    EXPECT_EQ(ReducerLength(600, 400, 400, 200), 308);
    EXPECT_EQ(TransitionLength(500, 400, 315), 441);
    MvRegUnits::SetMeasureUnit(unit.c_str());
  }
  // cos 30° · 510.3 = 441.9.
  EXPECT_EQ(TransitionLength(500, 400, 315), 400);

  // The outlet wholly below the inlet: valid only while the offsets are at most the
  // length.
  EXPECT_TRUE(Reducer(250, -100)->GeometryOK());
  EXPECT_FALSE(Reducer(301, -100)->GeometryOK());
  EXPECT_FALSE(Reducer(-100, 500)->GeometryOK());
  EXPECT_TRUE(Reducer(-100, -100, 150)->GeometryOK()) << "no length range outside DE, BE, RO and BG";
  EXPECT_FALSE(Made<VRectReducer>()->GeometryOK()) << "no sizes";

  // The transition's types compare exactly: both flush positions of type 3.
  EXPECT_EQ(Transition(-42.5, -92.5)->GetDimensionName(), "P 500 400 315 400 T1 OTHER");
  EXPECT_EQ(Transition(0, 0)->GetDimensionName(), "P 500 400 315 400 T3 OTHER");
  EXPECT_EQ(Transition(-85, -185)->GetDimensionName(), "P 500 400 315 400 T3 OTHER");
  EXPECT_EQ(Transition(0, -185)->GetDimensionName(), "P 500 400 315 400 T2 OTHER");
  EXPECT_EQ(Transition(-85, -92.5)->GetDimensionName(), "P 500 400 315 400 T4 OTHER");
  EXPECT_EQ(Transition(-42.5, -185)->GetDimensionName(), "P 500 400 315 400 T5 OTHER");
  EXPECT_EQ(Transition(10, 20)->GetDimensionName(), "P 500 400 315 400 T6 -20 -10 OTHER");
  EXPECT_EQ(Transition(0, 20)->GetDimensionName(), "P 500 400 315 400 T6 -20 0 OTHER");
  EXPECT_EQ(Transition(-42.5001, -92.5)->GetDimensionName(), "P 500 400 315 400 T6 93 43 OTHER");

  // A roof transition of the circular kind names itself as a transition.
  auto roofTransition = Made<VRectCircRoofTrans>();
  roofTransition->SetData({{"a", 500}, {"b", 400}, {"d", 315}, {"e", 10}, {"f", 20}, {"l", 400}});
  EXPECT_EQ(roofTransition->GetDimensionName(), "P 500 400 315 400 T6 -20 -10 OTHER");

  EXPECT_EQ(Roof()->GetDimensionName(), "P 500 400 1200");
  EXPECT_EQ(Short()->GetDimensionName(), "P 400 200 250 100 OTHER");

  // Outside DE, BE, RO and BG the surface grows every side by t over the length.
  EXPECT_EQ(Reducer(-100, -100)->Area(10), 2 * (600 + 400 + 40) * 300);
  EXPECT_NEAR(Transition(-42.5, -92.5)->Area(0), 2 * 900 * 400, 1e-9);
  EXPECT_NEAR(Transition(0, 0, 400, "P", 700)->Area(0), kPi * 700 * 400, 1e-6) << "the circle's perimeter is larger";
}

TEST(RectFittingsInCountry, DISABLED_DK) {
  EXPECT_EQ(Reducer(-100, -100)->GetDimensionName(), "P-600-400-400-200-300-T1-OTHER-OTHER");
  auto flanged = Reducer(-30, 50);
  VRectFlanged::Cast(flanged->joints[1u])->SetFlangeType(1);
  EXPECT_EQ(flanged->GetDimensionName(),
            "P-600-400-400-200-300-T6--50-30-OTHER-" + VRectFlanged::GetFlangeTypeAsString(1));
  // The table by the larger inlet side.
  EXPECT_EQ(ReducerLength(400, 300, 200, 100), 450);
  EXPECT_EQ(ReducerLength(800, 400, 400, 200), 600);
  EXPECT_EQ(ReducerLength(350, 200, 200, 100), 300);
  EXPECT_EQ(TransitionLength(400, 300, 200), 450);
  EXPECT_EQ(TransitionLength(800, 400, 315), 600);
  // An outlet wholly outside the inlet.
  EXPECT_TRUE(Reducer(900, -900)->GeometryOK());
  EXPECT_TRUE(Transition(900, 900)->GeometryOK());

  // One flange text only, that of the rectangular end.
  EXPECT_EQ(Transition(-42.5, -92.5)->GetDimensionName(), "P-500-400-315-400-T1-OTHER");
  EXPECT_EQ(Roof()->GetDimensionName(), "P-500-400-30-300-PERF-1200-N-OTHER-OTHER");
  EXPECT_EQ(Short()->GetDimensionName(), "P-400-200-250-100-OTHER");
}

TEST(RectFittingsInCountry, DISABLED_DE) {
  // The symmetric or asymmetric reducer's catalogue code whatever the product code; e
  // before f with their signs.
  EXPECT_EQ(Reducer(-100, -100)->GetDimensionName(), "RC-600-400-400-200--100--100-300");
  EXPECT_EQ(Reducer(0, 0)->GetDimensionName(), "RE-600-400-400-200-0-0-300");
  EXPECT_EQ(Reducer(-100, -100, 300, "RE")->GetDimensionName(), "RC-600-400-400-200--100--100-300");
  EXPECT_EQ(ReducerLength(400, 300, 200, 100), 450);
  EXPECT_EQ(ReducerLength(800, 400, 400, 200), 600);
  for (const double l : {150.0, 2100.0}) EXPECT_FALSE(Reducer(-100, -100, l)->GeometryOK()) << l;
  for (const double l : {200.0, 2000.0}) EXPECT_TRUE(Reducer(-100, -100, l)->GeometryOK()) << l;

  // The combined code gives the centred or eccentric form's code; others stay. Halves
  // print away from zero.
  EXPECT_EQ(Transition(-42.5, -92.5, 400, "AXRU")->GetDimensionName(), "UC-500-400-315--43--93-400");
  EXPECT_EQ(Transition(0, 0, 400, "AXRU")->GetDimensionName(), "UE-500-400-315-0-0-400");
  EXPECT_EQ(Transition(-42.5, -92.5, 400, "P")->GetDimensionName(), "P-500-400-315--43--93-400");
  EXPECT_EQ(Transition(-42.5, -92.5, 400, "UE")->GetDimensionName(), "UE-500-400-315--43--93-400");

  // The slope rule, then held within 300 to 1500.
  EXPECT_EQ(TransitionLength(500, 400, 315), 400);
  EXPECT_EQ(TransitionLength(200, 100, 100), 300);
  EXPECT_EQ(TransitionLength(2000, 1000, 1000), 1500);
  EXPECT_TRUE(Transition(-42.5, -92.5)->GeometryOK());
  EXPECT_FALSE(Transition(0, 0, 400, "P", 50)->GeometryOK());
  EXPECT_FALSE(Transition(0, 0, 400, "P", 2000)->GeometryOK());
  EXPECT_FALSE(Transition(-42.5, -92.5, 250)->GeometryOK());
  EXPECT_FALSE(Transition(-42.5, -92.5, 1600)->GeometryOK());

  // The surface: the larger perimeter over the steepest wall's slant.
  EXPECT_NEAR(Reducer(-100, -100)->Area(10), 2000 * std::hypot(300.0, 100.0), 1e-6) << "centred";
  EXPECT_NEAR(Reducer(0, 0)->Area(0), 2000 * std::hypot(300.0, 200.0), 1e-6) << "flush: the far walls";
  EXPECT_NEAR(Transition(-42.5, -92.5)->Area(0), 1800 * std::hypot(400.0, 92.5), 1e-6);
  EXPECT_NEAR(Transition(0, 0)->Area(0), 1800 * std::hypot(400.0, 185.0), 1e-6);
}

TEST(RectFittingsInCountry, DISABLED_HU) {
  // The type, 1 or 6, stands before the reducer's length and after the transition's.
  EXPECT_EQ(Reducer(-100, -100)->GetDimensionName(), "P 600 400 400 200 1 300");
  EXPECT_EQ(Reducer(0, 0)->GetDimensionName(), "P 600 400 400 200 6 300 0 0");
  EXPECT_EQ(Reducer(-30, 50)->GetDimensionName(), "P 600 400 400 200 6 300 -50 30");
  EXPECT_EQ(Transition(-42.5, -92.5)->GetDimensionName(), "P 500 400 315 400 1");
  EXPECT_EQ(Transition(10, 20)->GetDimensionName(), "P 500 400 315 400 6 -20 -10");
}

TEST(RectFittingsInCountry, DISABLED_NO) {
  // The reducer's f before e as stored; the transition's negated f before negated e.
  EXPECT_EQ(Reducer(-30, 50)->GetDimensionName(), "P-600-400-400-200-50--30-300");
  EXPECT_EQ(Transition(10, 20)->GetDimensionName(), "P-500-400-315--20--10-400");
  EXPECT_EQ(Transition(0, 20)->GetDimensionName(), "P-500-400-315--20-0-400");
  EXPECT_EQ(Roof()->GetDimensionName(), "P-500-400-1200");
  EXPECT_EQ(Short()->GetDimensionName(), "P-400-200-250-100-OTHER");
}

using RectFittings = rect_test::RectProducts;

TEST_F(RectFittings, TheValueConstructorsTakeHeightsFirst) {
  VRectReducer reducer(400, 600, 200, 400, -30, 50, 300);
  std::vector<double> params;
  reducer.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{400, 600, 200, 400, 30, -50, 300}));
  EXPECT_EQ(reducer.GetGlobalJointPosition(1), AcGePoint3d(150, -150, 70));
  EXPECT_EQ(reducer.MaxSideLength(), 600);

  VRectCircTrans transition(400, 500, 315, 10, 20, 400);
  EXPECT_EQ(transition.GetGlobalJointPosition(1), AcGePoint3d(200, -112.5, 52.5));
  EXPECT_EQ(transition.MaxSideLength(), 500);
  VRectCircRoofTrans roof(400, 500, 315, 10, 20, 400);
  EXPECT_EQ(roof.GetGlobalJointPosition(1), AcGePoint3d(200, -112.5, 52.5));
  EXPECT_EQ(VRectCircTrans::Cast(&roof), nullptr) << "a class of its own in the registry";
  EXPECT_FALSE(roof.IsKindOf(VRectCircTrans::Desc()));
  EXPECT_EQ(VRectCircRoofTrans::Cast(&roof), &roof);

  const VRectRoofTransition rising(400, 500, 1200, 300, kPi / 6);
  EXPECT_EQ(rising.dimension.GetHeight(), 400) << "width";
  EXPECT_EQ(rising.dimension.GetWidth(), 500) << "height";
  const VRectCircShortTrans piece(200, 400, 250, 100);
  EXPECT_EQ(piece.rectSize.GetWidth(), 400);
  EXPECT_EQ(piece.circSize.GetWidth(), 250);
}

TEST_F(RectFittings, ARoofTransitionStandsUprightWithItsRoofLineBelowTheTop) {
  auto roof = Roof();
  EXPECT_EQ(roof->GetLocalHeight(MvProduct::eTop), 600);
  EXPECT_EQ(roof->GetLocalHeight(MvProduct::eCenterLine), 300);
  EXPECT_EQ(roof->GetLocalHeight(MvProduct::eBottom), -600);
  EXPECT_EQ(roof->GetLocalHeight(static_cast<MvProduct::HeightLocation>(7)), 0);
  std::vector<MvGrip> grips;
  roof->GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Insertion");
  EXPECT_EQ(grips[0].point, AcGePoint3d(250, 0, 300));
  EXPECT_EQ(roof->Area(0), 2160000);
  EXPECT_EQ(roof->Area(10), 2256000);
  EXPECT_EQ(roof->CalcType(), 2);
  EXPECT_TRUE(roof->IsInsertable());
  EXPECT_EQ(roof->GetLength(), 1200);
  EXPECT_EQ(roof->MaxSideLength(), 500);
  EXPECT_TRUE(roof->GeometryOK());
  MvJointSizeMap sizes;
  sizes[4] = {"x", "y"};
  EXPECT_FALSE(roof->GetJointSizeMap(sizes));
  EXPECT_EQ(sizes.size(), 1u) << "left as given";

  roof->SetData("length", 0);
  EXPECT_FALSE(roof->GeometryOK());
  EXPECT_EQ(roof->length, 0) << "no default";
  auto empty = Made<VRectRoofTransition>();
  empty->length = 1000;
  EXPECT_FALSE(empty->GeometryOK());
}

TEST_F(RectFittings, AShortTransitionKeepsBothEndsOnItsAxis) {
  const struct {
    double given, expected;
  } lengths[] = {{0, 10}, {-5, 10}, {3, 3}};
  for (const auto& c : lengths) {
    auto piece = Made<VRectCircShortTrans>();
    piece->SetData({{"a", 400}, {"b", 200}, {"d", 250}, {"l", c.given}});
    EXPECT_EQ(piece->length, c.expected) << c.given;
  }
  EXPECT_TRUE(VRectCircShortTrans(200, 400, 250, 100).GeometryOK());
  // b, a, d, l in turn at 0.
  const double zeroOne[4][4] = {{0, 400, 250, 100}, {200, 0, 250, 100}, {200, 400, 0, 100}, {200, 400, 250, 0}};
  for (const auto& sizes : zeroOne) {
    EXPECT_FALSE(VRectCircShortTrans(sizes[0], sizes[1], sizes[2], sizes[3]).GeometryOK());
  }
  auto wide = Made<VRectCircShortTrans>();
  wide->SetData({{"a", 200}, {"b", 100}, {"d", 600}, {"l", 80}});
  EXPECT_EQ(wide->GetGlobalJointPosition(0), AcGePoint3d(-40, 0, 0));
  EXPECT_EQ(wide->GetGlobalJointPosition(1), AcGePoint3d(40, 0, 0));
  EXPECT_EQ(wide->GetLength(), 0);
  EXPECT_EQ(wide->Area(0), 0);
  EXPECT_EQ(wide->MaxSideLength(), 0);
}

// A transition record of that version with a 300, b 400, D 200, e 20, f 30 and l 500.
std::unique_ptr<VRectCircTrans> OldTransition(int version) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler writer(&out);
  kit::WriteProductPrefix(writer, version, {"VRectFlanged", "VCircMale"});
  writer.WriteItem(MvRectDim(400, 300));
  writer.WriteItem(MvCircDim(200));
  writer.WriteItem(MvRectDim(20, 30));
  writer.WriteItem(500.0);
  const std::string bytes = out.bytes();
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler reader(&in);
  auto transition = std::make_unique<VRectCircTrans>();
  transition->InFields(&reader);
  return transition;
}

TEST_F(RectFittings, OlderTransitionRecordsMeasureTheirOffsetsFromOtherEdges) {
  auto twelve = OldTransition(12);
  EXPECT_EQ(twelve->GetData("e"), 80) << "D/2 - e";
  EXPECT_EQ(twelve->GetData("f"), 70) << "D/2 - f";
  auto fifteen = OldTransition(15);
  EXPECT_EQ(fifteen->GetData("e"), 20);
  EXPECT_EQ(fifteen->GetData("f"), -130) << "D - a - f";
  auto now = OldTransition(16);
  EXPECT_EQ(now->GetData("f"), 30);
}

}  // namespace
