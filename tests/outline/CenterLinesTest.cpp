// The centre-line pass of the plane projection creator.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbArc.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbSpline.h"
#include "modeler/Body.h"
#include "outline/MvSubSection.h"
#include "outline/MvSubSectionCreator.h"
#include "settings/MvAcMain.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "SingleLineVentilation.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvFloorModel.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;

// What the pass left in model space, one entry per entity.
struct Outline {
  std::string kind;  // "line", "arc", "spline"
  std::vector<AcGePoint3d> points;  // line: its ends; spline: its fit points; arc: its centre
  // Set for arcs only, angles in radians; for other kinds they stay 0.
  double radius = 0, startAngle = 0, endAngle = 0;
  std::wstring linetype;
};

// Copies what the tests need out of each entity, so the result stays valid after the entities are
// closed. The outlines come in the order of the iterator, and the clipping test depends on that
// order.
std::vector<Outline> ModelSpaceOutlines(AcDbDatabase& db) {
  std::vector<Outline> found;
  AcDbBlockTable* blocks = nullptr;
  db.getBlockTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  AcDbBlockTableRecordIterator* it = nullptr;
  model->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    // An entity that cannot be opened is left out, and there is then nothing to close.
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    Outline o;
    o.linetype = entity->linetype();
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
      o.kind = "line";
      o.points = {line->startPoint(), line->endPoint()};
    } else if (const AcDbArc* arc = AcDbArc::cast(entity)) {
      o.kind = "arc";
      o.points = {arc->center()};
      o.radius = arc->radius();
      o.startAngle = arc->startAngle();
      o.endAngle = arc->endAngle();
    } else if (const AcDbSpline* spline = AcDbSpline::cast(entity)) {
      o.kind = "spline";
      for (int i = 0; i < spline->numFitPoints(); ++i) {
        AcGePoint3d p;
        spline->getFitPointAt(i, p);
        o.points.push_back(p);
      }
    } else {
      // Kept without points instead of being dropped, so that an unexpected entity still shows in
      // the tests that count the outlines.
      o.kind = "other";
    }
    found.push_back(o);
    entity->close();
  }
  // The iterator from newIterator belongs to the caller, and the record stays open until it is no
  // longer needed.
  delete it;
  model->close();
  return found;
}

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

// Projects a point into the plan. It works on its own copy, so the caller's point keeps its
// height.
AcGePoint3d Flat(AcGePoint3d p) {
  p.z = 0;
  return p;
}

// Whether some line of the outlines joins the two points, either way round.
bool HasLine(const std::vector<Outline>& outlines, const AcGePoint3d& a, const AcGePoint3d& b) {
  for (const Outline& o : outlines) {
    if (o.kind != "line") continue;
    if ((Near(o.points[0], a) && Near(o.points[1], b)) || (Near(o.points[0], b) && Near(o.points[1], a))) return true;
  }
  return false;
}

// GoogleTest makes a new fixture object for each test, so every test starts with an empty database
// and product table. Only the class registration is shared.
class CenterLines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }

  CenterLines() {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    // Floor "F1" starts at height 0 and is 3000 high. The creator does not know the floor model
    // until a test sets it.
    floors.GetFloor("F1")->level = 0;
    floors.GetFloor("F1")->height = 3000;
  }

  // Puts the product into the table and returns it with its own type, so that a test can go on
  // setting it up. The tests leave the product to the table and do not delete it.
  template <class T>
  T* Add(T* product) {
    table.AddProduct(product);
    return product;
  }
  VCircStraight* AddDuct(double diameter, double z = 0) {
    auto* duct = Add(new VCircStraight(diameter, 1000));
    duct->SetDiscipline("Ventilation");
    // The origin is the middle of the duct: with a length of 1000 and the middle at x 500, it runs
    // from x 0 to 1000.
    duct->situation.origin = AcGePoint3d(500, 0, z);
    return duct;
  }
  // A Bezier flexible duct rising from z 400 to 600 along an S in plan, long enough for
  // more curve points than the plan shows.
  VCircFlex* AddBezierFlex() {
    auto* flex = Add(new VCircFlex(160));
    AcGePoint3dArray control;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 400), AcGePoint3d(1500, 0, 400), AcGePoint3d(1500, 1500, 600),
                                 AcGePoint3d(3000, 1500, 600)}) {
      control.append(p);
    }
    flex->SetControlPoints(control, true);
    return flex;
  }
  // A Bezier flexible duct standing upright: its curve points coincide in plan.
  VCircFlex* AddUprightBezierFlex() {
    auto* flex = Add(new VCircFlex(160));
    AcGePoint3dArray control;
    for (double z : {0.0, 300.0, 600.0, 900.0}) control.append(AcGePoint3d(5000, 5000, z));
    flex->SetControlPoints(control, true);
    return flex;
  }
  // A multi-segment flexible duct with two corners, turned a quarter about z, raised and
  // moved away from the origin.
  VCircFlex2* AddMultiSegmentFlex() {
    auto* flex = Add(new VCircFlex2(160));
    flex->AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0),
                     AcGePoint3d(2000, 1000, 300)});
    // With the duct at the origin and unturned, its own coordinates and the global ones would be
    // the same, and a pass that forgot to convert them would go unnoticed.
    flex->situation = MvSituation(AcGePoint3d(-3000, 2000, 700), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    // Comes after the points and the situation have been set, so that the joints follow both.
    flex->UpdateJointStructure();
    return flex;
  }

  // Draws the fixture's table in one pass and reads the result back only after the output has been
  // closed. With noArcs false a level bend may become an arc; with true it becomes a spline.
  std::vector<Outline> Run(bool clip = false, bool noArcs = true) {
    creator->OpenOutput();
    creator->DrawCenterLines(&table, &settings, clip, noArcs);
    creator->CloseOutput();
    return ModelSpaceOutlines(db);
  }

  AcDbDatabase db{true, true};
  MvProductTable table;
  MvPlaneProjectionSettings settings;
  MvFloorModel floors;
  // Declared after the database it points to, so it is destroyed before it.
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  outline_test::SingleLineVentilation singleLines;
};

TEST_F(CenterLines, AStraightGetsOneLineFromJointToJointFlattened) {
  AddDuct(200, 400);
  const auto lines = Run();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].kind, "line");
  // The direction of the line is left open: each of the two points has to be at one end or the
  // other. The duct lies at height 400, so the expected z of 0 shows the flattening.
  EXPECT_TRUE(Near(lines[0].points[0], {0, 0, 0}) || Near(lines[0].points[1], {0, 0, 0}));
  EXPECT_TRUE(Near(lines[0].points[0], {1000, 0, 0}) || Near(lines[0].points[1], {1000, 0, 0}));
  EXPECT_EQ(lines[0].linetype, L"AERODUX_CENTERLINE");
}

TEST_F(CenterLines, WithoutCentreLinesOnlySingleLineProductsGetOne) {
  AddDuct(100);
  // Moved aside so that the y of the remaining line tells which duct it belongs to: 0 for diameter
  // 100, 1000 for diameter 200.
  AddDuct(200)->situation.origin.y = 1000;
  settings.drawCenterLines = false;
  const auto lines = Run();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].points[0].y, 0, 1e-9);
}

TEST_F(CenterLines, ASingleLineProductTakesTheLinetypeOfItsPlaceAgainstTheFloor) {
  struct Case {
    const char* name;
    bool withFloors;
    const char* floor;
    const wchar_t* linetype;
  };
  for (const Case& c : {Case{"no floor model", false, "F1", L"ByLayer"},
                        Case{"floor found", true, "F1", L"AERODUX_ABOVE_CUT"},
                        Case{"no such floor", true, "F9", L"AERODUX_CENTERLINE"}}) {
    // Each case draws into a database of its own, so that its single line is not mixed with those
    // of earlier cases. The linetypes have to be loaded again because they belong to the database.
    AcDbDatabase fresh{true, true};
    fresh.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    MvAcPlaneProjectionCreator local(&fresh, "*Model_Space", &MvAcMain::workspace, true);
    MvProductTable products;
    auto* duct = new VCircStraight(100, 1000);
    duct->SetDiscipline("Ventilation");
    duct->situation.origin = AcGePoint3d(500, 0, 2000);
    duct->floor = c.floor;
    products.AddProduct(duct);
    local.floorModel = c.withFloors ? &floors : nullptr;
    // The duct's axis is at 2000 and floor "F1" starts at 0, so the duct lies above the cut at
    // 1000. The height plays a part only in the case where the floor is found.
    local.cutHeight = 1000;
    local.OpenOutput();
    local.DrawCenterLines(&products, &settings, false, true);
    local.CloseOutput();
    const auto lines = ModelSpaceOutlines(fresh);
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].linetype, c.linetype) << c.name;
  }
}

TEST_F(CenterLines, BendsGetALineAnArcOrASpline) {
  // A level 90° bend of equal legs.
  auto* level = Add(new VCircBend(200, 300, kPi / 2));
  level->SetDiscipline("Ventilation");
  // The radius below is worked out from one leg, which is right only if both legs are equally
  // long.
  ASSERT_NEAR(level->GetData("length1"), level->GetData("length"), 1e-3);
  auto withArcs = Run(false, false);
  ASSERT_EQ(withArcs.size(), 1u);
  EXPECT_EQ(withArcs[0].kind, "arc");
  // An arc that touches both legs has the radius leg / tan(angle / 2). For 90° the divisor is tan
  // 45° = 1, so the radius equals the leg.
  EXPECT_NEAR(withArcs[0].radius, level->GetData("length1") / std::tan(kPi / 4), 1e-9);
  EXPECT_NEAR(withArcs[0].endAngle - withArcs[0].startAngle, kPi / 2, 1e-9);

  // The same bend again with arcs ruled out, in a new database because the first one already holds
  // the arc. The spline passes through one end, the visual centre and the other end.
  AcDbDatabase second{true, true};
  MvAcPlaneProjectionCreator live(&second, "*Model_Space", &MvAcMain::workspace, true);
  live.OpenOutput();
  live.DrawCenterLines(&table, &settings, false, true);
  live.CloseOutput();
  const auto spline = ModelSpaceOutlines(second);
  ASSERT_EQ(spline.size(), 1u);
  EXPECT_EQ(spline[0].kind, "spline");
  ASSERT_EQ(spline[0].points.size(), 3u);
  AcGePoint3d middle = level->GetVisualCenter();
  middle.z = 0;
  EXPECT_TRUE(Near(spline[0].points[1], middle));

  // Standing in a vertical plane: seen from above its ends and middle are collinear.
  AcDbDatabase third{true, true};
  MvAcPlaneProjectionCreator upright(&third, "*Model_Space", &MvAcMain::workspace, true);
  MvProductTable standing;
  auto* vertical = new VCircBend(200, 300, kPi / 2);
  vertical->SetDiscipline("Ventilation");
  vertical->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  standing.AddProduct(vertical);
  upright.OpenOutput();
  // Arcs are allowed here, so the line results from the collinear points and not from the setting.
  upright.DrawCenterLines(&standing, &settings, false, false);
  upright.CloseOutput();
  const auto line = ModelSpaceOutlines(third);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].kind, "line");
}

// The settings are the same as in the tests that do get lines, so an empty result is due to the
// products alone.
TEST_F(CenterLines, ProductsWithoutCircularEndsAndInLineComponentsGetNone) {
  Add(new VRectStraight(200, 300, 1000));
  Add(new VCircDamper);
  Add(new VCircSilencer);
  EXPECT_TRUE(Run().empty());
}

TEST_F(CenterLines, ATeeGetsOneLinePerSubSectionAndAVerticalStraightNothing) {
  auto* tee = Add(new VCircTee);
  tee->SetDiscipline("Ventilation");
  tee->SetData({{"diameter1", 200}});
  auto* riser = AddDuct(200);
  // The duct's axis points straight up, so both its ends fall on one point in plan. It stands at x
  // 5000, so that a line drawn for it would fail the check on x below.
  riser->situation = MvSituation(AcGePoint3d(5000, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
  // This local creator hides the fixture's member of the same name; Run still uses the member. It
  // splits the tee to learn how many lines to expect, and the pieces it returns are deleted by the
  // test.
  MvSubSectionCreator creator(false);
  std::vector<MvSubSection*> pieces;
  creator.CreateSubSections(tee, &pieces, false);
  const size_t expected = pieces.size();
  for (MvSubSection* piece : pieces) delete piece;
  ASSERT_GE(expected, 2u);
  const auto lines = Run();
  EXPECT_EQ(lines.size(), expected);
  for (const Outline& o : lines) EXPECT_LT(o.points[0].x, 4000);
}

TEST_F(CenterLines, WithClippingTheCutBodyTakesItsPartOfTheLine) {
  AddDuct(200);
  // The box is given by a corner and its extents, so it covers x 400 to 600. Of the line from 0 to
  // 1000 the parts 0 to 400 and 600 to 1000 remain.
  const AModeler::Body cut = AModeler::Body::box(AModeler::Point3d(400, -500, -500), AModeler::Vector3d(200, 1000, 1000));
  // The creator gets only a pointer, so the body has to live until the pass has run.
  creator->cutBody = const_cast<AModeler::Body*>(&cut);
  const auto lines = Run(true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Near(lines[0].points[0], {0, 0, 0}));
  EXPECT_TRUE(Near(lines[0].points[1], {400, 0, 0}));
  EXPECT_TRUE(Near(lines[1].points[0], {600, 0, 0}));
  EXPECT_TRUE(Near(lines[1].points[1], {1000, 0, 0}));
}

TEST_F(CenterLines, InSwedenABezierFlexibleDuctIsAtMostFifteenStraightPieces) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  // The Bezier duct shows 16 of its curve points, so 15 pieces.
  const VCircFlex* bezier = AddBezierFlex();
  // With 16 curve points or fewer the limit would not come into play and the test would say
  // nothing about it.
  ASSERT_GT(bezier->GetCurvePointCount(), 16u);
  const std::vector<AcGePoint3d> shown = bezier->GetCurvePoints(16, false);
  const auto bezierLines = Run();
  ASSERT_EQ(bezierLines.size(), 15u);
  // Neighbouring points must be joined, which 16 points allow 15 times. The order and direction of
  // the lines do not matter.
  for (size_t k = 1; k < shown.size(); ++k) {
    EXPECT_TRUE(HasLine(bezierLines, Flat(shown[k - 1]), Flat(shown[k]))) << k;
  }
  for (const Outline& o : bezierLines) EXPECT_EQ(o.linetype, L"AERODUX_CENTERLINE");
}

TEST_F(CenterLines, AMultiSegmentFlexibleDuctRunsFromJointToJointAndAnUprightOneDrawsNothing) {
  AddUprightBezierFlex();
  VCircFlex2* multi = AddMultiSegmentFlex();
  const auto multiLines = Run();
  ASSERT_GE(multiLines.size(), 3u);
  // A run through n curve points has n - 1 pieces; fewer are allowed, but at least the three
  // between the four points given.
  ASSERT_LE(multiLines.size(), multi->GetCurvePointCount() - 1);
  size_t atStart = 0, atEnd = 0;
  for (const Outline& o : multiLines) {
    for (const AcGePoint3d& end : o.points) {
      EXPECT_NEAR(end.z, 0, 1e-9);
      // Each match adds 1. A joint must be met by exactly one line end, whereas a point inside the
      // run is shared by two lines and would count twice.
      atStart += Near(end, Flat(multi->GetGlobalJointPosition(0)));
      atEnd += Near(end, Flat(multi->GetGlobalJointPosition(1)));
    }
  }
  EXPECT_EQ(atStart, 1u);
  EXPECT_EQ(atEnd, 1u);
}

// The country is read once per process: the German plan runs in a child of its own.
class CenterLinesInCountry : public CenterLines {};

// Only starts the child process and shows its output on failure; the checks are in the disabled
// test below.
TEST_F(CenterLines, InGermanyABezierFlexibleDuctIsOneSpline) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunInCountry("CenterLinesInCountry", "DE", &output)) << output;
}

TEST_F(CenterLinesInCountry, DISABLED_DE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DE");
  const VCircFlex* bezier = AddBezierFlex();
  // Seen from above its curve is one point: no spline is made of it.
  AddUprightBezierFlex();
  AddMultiSegmentFlex();
  const auto outlines = Run();
  std::vector<Outline> splines, lines;
  // Whatever is not a spline goes into the second list, entities of an unexpected kind included.
  for (const Outline& o : outlines) (o.kind == "spline" ? splines : lines).push_back(o);
  ASSERT_EQ(splines.size(), 1u);
  const std::vector<AcGePoint3d> shown = bezier->GetCurvePoints(16, false);
  // The spline uses the same thinned points as the straight pieces in Sweden, here as fit points
  // and in the order of the curve.
  ASSERT_EQ(splines[0].points.size(), shown.size());
  for (size_t k = 0; k < shown.size(); ++k) EXPECT_TRUE(Near(splines[0].points[k], Flat(shown[k]))) << k;
  EXPECT_EQ(splines[0].linetype, L"AERODUX_CENTERLINE");
  // The multi-segment duct keeps its straight pieces.
  EXPECT_GE(lines.size(), 3u);
}

}  // namespace
