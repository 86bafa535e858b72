// The plan symbol pass and its damper and silencer symbols, read back from the lines,
// polylines and dots the pass leaves in model space.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arx/AcDbArc.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "catalogue/MvCatalogueCodes.h"
#include "settings/MvAcMain.h"
#include "filing/MvRectDim.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/PlanSymbol.h"
#include "OutlineTestSupport.h"
#include "OutlineTestProducts.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircRoofTransition.h"
#include "products/circular/VCircShutoffDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircSlidingGate.h"
#include "products/equipment/VRadiator.h"
#include "products/flatoval/VFlatOvalSharpBend.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "products/rectangular/VRectBendSilencer.h"
#include "products/rectangular/VRectDamper.h"
#include "products/rectangular/VRectDuctFlexConnection.h"
#include "products/rectangular/VRectLouvreDamper.h"
#include "products/rectangular/VRectOffsetSilencer.h"
#include "products/rectangular/VRectRoofTransition.h"
#include "room_text/MvLayerTemplate.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"

namespace {

// One element the pass left: its kind, its points in the drawing and its widths.
struct Element {
  // Stays false for any entity other than an AcDbLine. A hatch or an arc also leaves points empty
  // and fills just the layer, but it still counts as an element.
  bool isLine = false;  // an AcDbLine; else a polyline
  std::vector<AcGePoint3d> points;
  // One for each polyline vertex, at the same index as points; empty for a line.
  std::vector<double> bulges;
  double width = 0;  // the polyline's first start width
  bool closed = false;
  std::wstring layer;
};

// Gives each test its own drawing, product table and creator, with the creator writing into that
// drawing's model space. The drawing scale is a process-wide setting, so the fixture sets it on
// construction and puts the old value back on destruction.
class PlanSymbols : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }
  PlanSymbols() {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    savedScale = MvAcMain::ProjSettings().value91;
    // The expected sizes in the tests hold at this scale, for example the 12.5 wide line of the
    // dot. A test that needs another scale sets it after this and relies on the destructor to
    // restore it.
    MvAcMain::ProjSettings().value91 = 50;
  }
  ~PlanSymbols() override { MvAcMain::ProjSettings().value91 = savedScale; }

  // Hands back the same pointer with its own type, so that a test can still set the model,
  // situation or dimensions after the product is in the table. Such changes must come before Draw.
  template <class T>
  T* Add(T* product) {
    table.AddProduct(product);
    return product;
  }

  // Runs one whole pass and reads back everything now in model space. Nothing is erased between
  // calls, so a second Draw in the same test returns the elements of the first pass too, ahead of
  // its own.
  std::vector<Element> Draw(bool drawCoveredHidden = true) {
    creator->OpenOutput();
    // Assigned on each pass, because a test sets template_ after the fixture has built the
    // creator. It stays null in tests that name no template.
    creator->layerTemplate = template_;
    creator->DrawPlanSymbols(&table, drawCoveredHidden, false);
    creator->CloseOutput();
    return Elements();
  }

  std::vector<Element> Elements() { return ElementsOf(db); }

  // Static and given its database, so that tests which draw into a fresh drawing can read it in
  // the same way. Elements come in the order in which the entities are visited, and the tests
  // index into that order.
  static std::vector<Element> ElementsOf(AcDbDatabase& db) {
    std::vector<Element> found;
    outline_test::ForEachEntity(db, [&](AcDbEntity* entity) {
      Element e;
      e.layer = entity->layer();
      if (auto* line = AcDbLine::cast(entity)) {
        e.isLine = true;
        e.points = {line->startPoint(), line->endPoint()};
      } else if (auto* pline = AcDbPolyline::cast(entity)) {
        for (unsigned i = 0; i < pline->numVerts(); ++i) {
          AcGePoint3d p;
          double b = 0;
          pline->getPointAt(i, p);
          pline->getBulgeAt(i, b);
          e.points.push_back(p);
          e.bulges.push_back(b);
        }
        // getWidthsAt gives both widths of the first segment; the end width is needed for the call
        // and then dropped.
        double end = 0;
        pline->getWidthsAt(0, e.width, end);
        e.closed = pline->isClosed();
      }
      found.push_back(e);
    });
    return found;
  }

  AcDbDatabase db;
  MvProductTable table;
  // Declared after db, so it is destroyed before the database whose address it was built with.
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  // Not owned: it points to a template that is a local of the test.
  MvLayerTemplate* template_ = nullptr;
  double savedScale = 0;
};

// The tolerance of 0.05 fits expected values written to one decimal, such as 55.5 for 55.47. Only
// x and y are compared; a test that cares about z checks it itself.
void ExpectPoint(const AcGePoint3d& p, double x, double y, const char* what) {
  EXPECT_NEAR(p.x, x, 0.05) << what;
  EXPECT_NEAR(p.y, y, 0.05) << what;
}

// True for a country code other than these four. The fire damper test asks this first, because the
// end points of its cross depend on the country.
bool Abroad() {
  const std::string c = MvRegUnits::GetCountryName();
  return c != "DE" && c != "RO" && c != "BG" && c != "NO";
}

}  // namespace

// The situations are given as origin, X axis and Y axis. In the first, Y is horizontal and the
// width counts: 400 / 2 = 200, whatever the origin. In the second, Y points up, so the height lies
// in plan: 200 / 2 = 100.
TEST(PlanSymbolPass, PlanReachIsHalfTheWidthFlatAndHalfTheHeightOnItsSide) {
  const MvRectDim section(200, 400);  // height 200, width 400
  EXPECT_DOUBLE_EQ(GetRectSectionPlanReach(section, MvSituation({5, 5, 7}, {1, 0, 0}, {0, 1, 0})), 200);
  EXPECT_DOUBLE_EQ(GetRectSectionPlanReach(section, MvSituation({0, 0, 0}, {1, 0, 0}, {0, 0, 1})), 100);
}

TEST(PlanSymbolPass, DrawingScaleOfZeroOrLessDrawsAsFifty) {
  // This test has no fixture, so it saves the shared scale itself and puts it back at the end.
  const double saved = MvAcMain::ProjSettings().value91;
  for (double scale : {0.0, -3.0}) {
    MvAcMain::ProjSettings().value91 = scale;
    EXPECT_EQ(MvAcPlaneProjectionCreator::PlanSymbolScale(), 50.0);
  }
  MvAcMain::ProjSettings().value91 = 80;
  EXPECT_EQ(MvAcPlaneProjectionCreator::PlanSymbolScale(), 80.0);
  MvAcMain::ProjSettings().value91 = saved;
}

TEST_F(PlanSymbols, FireDamperGetsItsCrossAndDot) {
  if (!Abroad()) GTEST_SKIP() << "the cross of the blades is drawn outside DE, RO and BG";
  Add(new VCircFireDamper(200, 300));
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 3u);
  // a = atan(200/300): the blades reach (±83.2, ±55.5).
  ExpectPoint(e[0].points[0], -83.2, -55.5, "first blade");
  ExpectPoint(e[0].points[1], 83.2, 55.5, "first blade");
  ExpectPoint(e[1].points[0], -83.2, 55.5, "second blade");
  ExpectPoint(e[1].points[1], 83.2, -55.5, "second blade");
  // The dot: two bulged halves of width g = 12.5 round the centre.
  ASSERT_EQ(e[2].points.size(), 2u);
  EXPECT_TRUE(e[2].closed);
  EXPECT_DOUBLE_EQ(e[2].width, 12.5);
  EXPECT_EQ(e[2].bulges, (std::vector<double>{1, 1}));
  ExpectPoint(e[2].points[0], 0, -6.25, "dot");
}

// The order is blade, dot, stem, circle, letter. The first two are the plain damper's symbol; the
// code at the end of the model adds the other three.
TEST_F(PlanSymbols, ShutoffDamperWithActuatorCodeGetsFiveElementsInOrder) {
  auto* damper = Add(new VCircShutoffDamper(200, 300));
  damper->model = "DMP" + std::string(CatalogueCode(MvCatalogueCodeRole::ActuatorSuffix3));
  // X along the drawing's y and Y along its −x leave Z pointing up, so the damper lies flat but
  // turned by 90°. This shows that the symbol follows the product's frame and not the drawing's
  // axes.
  damper->situation = MvSituation({1000, 500, 300}, {0, 1, 0}, {-1, 0, 0});
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 5u);
  // Along +y in the drawing: symbol y runs along the drawing's −x.
  ExpectPoint(e[0].points[0], 1000 - 55.5, 500, "blade");
  EXPECT_EQ(e[1].points.size(), 2u);  // the dot
  // u is the length of the stem, which starts at the duct's side: from 1000 − 100 = 900 to 850. v
  // sets the line width of the letter, 125 / 30 or about 4.17.
  const double u = 50, v = 125;
  ExpectPoint(e[2].points[0], 1000 - 100, 500, "stem");
  ExpectPoint(e[2].points[1], 1000 - 100 - u, 500, "stem");
  EXPECT_TRUE(e[3].closed);  // the circle
  ASSERT_EQ(e[4].points.size(), 5u);  // the letter
  EXPECT_FALSE(e[4].closed);
  EXPECT_DOUBLE_EQ(e[4].width, v / 30);
  // The damper sits at z 300, yet its symbol is drawn at z 0.
  for (const Element& element : e) EXPECT_NEAR(element.points[0].z, 0, 1e-9);
}

// The model ends in an actuator code, but the count stays at two blades and a dot. No country
// check is needed here, as the DE test also expects three elements for this damper.
TEST_F(PlanSymbols, FireDamperNeverGetsTheActuator) {
  auto* damper = Add(new VCircFireDamper(200, 300));
  damper->model = "DMP" + std::string(CatalogueCode(MvCatalogueCodeRole::ActuatorSuffix1));
  EXPECT_EQ(Draw().size(), 3u);
}

TEST_F(PlanSymbols, SlidingGateBladeSpansItsDiameter) {
  auto* gate = Add(new VCircSlidingGate(250, 100, 400, 400, 30));
  gate->situation.origin = AcGePoint3d(0, 0, 0);
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 2u);
  // r = 125 along the diagonal of the 100 x 250 outline.
  EXPECT_NEAR(e[0].points[0].distanceTo(e[0].points[1]), 250, 1e-6);
}

TEST_F(PlanSymbols, CoveredProductGetsNothingWithoutDrawCoveredHidden) {
  MvProduct* damper = Add(new VCircShutoffDamper(200, 300));
  // The set is filled before OpenOutput, and the pass must still find the product in it.
  creator->coveredProducts.insert(damper);
  creator->OpenOutput();
  creator->DrawPlanSymbols(&table, false, false);
  creator->CloseOutput();
  EXPECT_TRUE(Elements().empty());
  // Put in again so that the product is covered in the second pass, whatever the first one left in
  // the set. The drawing is still empty here, so the two elements counted below both come from the
  // second pass.
  creator->coveredProducts.insert(damper);
  creator->OpenOutput();
  creator->DrawPlanSymbols(&table, true, false);
  creator->CloseOutput();
  EXPECT_EQ(Elements().size(), 2u);
}

TEST_F(PlanSymbols, VerticalDamperIsNotDrawnAndSlopedOneKeepsItsSize) {
  auto* upright = Add(new VCircShutoffDamper(200, 300));
  // X points straight up, so the duct is seen end on and gets no symbol.
  upright->situation = MvSituation({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_TRUE(Draw().empty());
  // X and Y now both slope at 45°. A true projection would shorten the blade from 110.94 to about
  // 78.4; the test expects the full length, so the symbol is turned into plan without
  // foreshortening.
  upright->situation = MvSituation({0, 0, 0}, AcGeVector3d(1, 0, 1).normal(), AcGeVector3d(-1, 0, 1).normal());
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_NEAR(e[0].points[0].distanceTo(e[0].points[1]), 2 * 55.47, 0.01);
}

TEST_F(PlanSymbols, CircularSilencerTicksAlternateFromItsSides) {
  Add(new VCircSilencer(250, 315, 900));
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 3u);
  // The ticks stand at quarters of the length: 900 / 4 − 450 = −225, then 0 and 225. Each starts
  // at the edge of the outer diameter, 315 / 2 = 157.5, and runs 210, two thirds of that diameter,
  // to 52.5 beyond the axis.
  const double xs[3] = {-225, 0, 225};
  const double from[3] = {157.5, -157.5, 157.5}, to[3] = {-52.5, 52.5, -52.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(e[i].isLine);
    ExpectPoint(e[i].points[0], xs[i], from[i], "tick start");
    ExpectPoint(e[i].points[1], xs[i], to[i], "tick end");
  }
}

namespace {

// The hatches the pass left, with their loops as 2D points.
struct HatchFound {
  std::vector<std::vector<AcGePoint2d>> loops;
  // Runs parallel to loops: bulges[i][k] belongs to the point loops[i][k].
  std::vector<std::vector<double>> bulges;
  double scale = 0, angle = 0, elevation = 0;
  bool isDouble = false;
};

// Returns the hatches in drawing order and sets others to the number of remaining entities, so
// that a test can tell whether boundary curves were left behind. It also checks the loop type,
// evaluation and pattern type of each hatch it meets, so its callers need not repeat these.
std::vector<HatchFound> ModelSpaceHatches(AcDbDatabase& db, int* others) {
  std::vector<HatchFound> found;
  *others = 0;
  outline_test::ForEachEntity(db, [&](AcDbEntity* entity) {
    auto* hatch = AcDbHatch::cast(entity);
    if (hatch == nullptr) {
      ++*others;
      return;
    }
    HatchFound h;
    for (int i = 0; i < hatch->numLoops(); ++i) {
      Adesk::Int32 type = 0;
      AcGePoint2dArray points;
      AcGeDoubleArray bulges;
      hatch->getLoopAt(i, type, points, bulges);
      EXPECT_EQ(type, AcDbHatch::kExternal | AcDbHatch::kPolyline);
      h.loops.emplace_back();
      h.bulges.emplace_back();
      for (int k = 0; k < points.length(); ++k) {
        h.loops.back().push_back(points[k]);
        h.bulges.back().push_back(bulges[k]);
      }
    }
    h.scale = hatch->patternScale();
    h.angle = hatch->patternAngle();
    h.isDouble = hatch->patternDouble();
    h.elevation = hatch->elevation();
    EXPECT_TRUE(hatch->isEvaluated());
    EXPECT_EQ(hatch->patternType(), AcDbHatch::kUserDefined);
    found.push_back(h);
  });
  return found;
}

// The extents of a loop, smaller first.
std::pair<double, double> Extents(const std::vector<AcGePoint2d>& loop) {
  // The bounds start inverted so that the first point replaces them. Only vertices count, not the
  // arcs between them: a circle made of two half arcs with vertices at opposite ends of an axis
  // gives 0 and its diameter.
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const AcGePoint2d& p : loop) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const double a = x1 - x0, b = y1 - y0;
  return {std::min(a, b), std::max(a, b)};
}

// The sides are compared by size, so this does not tell which one lies along x.
void ExpectExtents(const std::vector<AcGePoint2d>& loop, double small, double large) {
  const auto [a, b] = Extents(loop);
  EXPECT_NEAR(a, small, 1e-9);
  EXPECT_NEAR(b, large, 1e-9);
}

}  // namespace

TEST_F(PlanSymbols, RectangularRoofTransitionHatchesTheRingWhateverTheScale) {
  for (double scale : {50.0, 100.0}) {
    MvAcMain::ProjSettings().value91 = scale;
    // A new drawing for each scale, as hatches of the first round would otherwise be counted again
    // in the second.
    AcDbDatabase fresh;
    MvProductTable one;
    auto* roof = new VRectRoofTransition(300, 400, 1000, 300, 0);  // a section 400 wide, 300 high
    roof->situation.origin = AcGePoint3d(100, 200, 3000);
    one.AddProduct(roof);
    MvAcPlaneProjectionCreator c(&fresh, "*Model_Space", &MvAcMain::workspace, true);
    c.OpenOutput();
    c.DrawPlanSymbols(&one, true, false);
    c.CloseOutput();
    int others = 0;
    const std::vector<HatchFound> hatches = ModelSpaceHatches(fresh, &others);
    EXPECT_EQ(others, 0) << "no boundary polyline stays";
    ASSERT_EQ(hatches.size(), 1u);
    const HatchFound& h = hatches[0];
    ASSERT_EQ(h.loops.size(), 2u);
    // The outer loop comes first and is the 300 × 400 section widened by 50 on each side; the
    // second loop is the section itself. The ring keeps its 50 at both scales, while the pattern
    // scale follows the setting.
    ExpectExtents(h.loops[0], 400.0, 500.0);
    ExpectExtents(h.loops[1], 300.0, 400.0);
    // The four corners and a closing point.
    EXPECT_EQ(h.loops[0].size(), 5u);
    EXPECT_EQ(h.scale, scale);
    EXPECT_NEAR(h.angle, M_PI / 4, 1e-12);
    EXPECT_TRUE(h.isDouble);
    // The roof is at z 3000, but its hatch lies at 0, unlike that of the flexible connection,
    // which keeps its height.
    EXPECT_EQ(h.elevation, 0.0);
  }
}

TEST_F(PlanSymbols, OutlineBlockRoofTransitionHatchesTwoStrips) {
  Add(new VRectRoofTransition(300, 400, 1000, 300, 0));
  creator->OpenOutput();
  // With the last argument true the two loops are separate strips, each 50 wide, instead of an
  // outer and an inner rectangle.
  creator->DrawPlanSymbols(&table, true, true);
  creator->CloseOutput();
  int others = 0;
  const std::vector<HatchFound> hatches = ModelSpaceHatches(db, &others);
  ASSERT_EQ(hatches.size(), 1u);
  ASSERT_EQ(hatches[0].loops.size(), 2u);
  for (const auto& loop : hatches[0].loops) EXPECT_NEAR(Extents(loop).first, 50.0, 1e-9);
}

TEST_F(PlanSymbols, HatchedSymbolsNeedZOrYVertical) {
  auto* roof = Add(new VRectRoofTransition(300, 400, 1000, 300, 0));
  // X slopes at 45° and Y is horizontal, so Z is 45° off the vertical as well. Neither Z nor Y is
  // upright, and no hatch may appear.
  roof->situation = MvSituation({0, 0, 0}, AcGeVector3d(1, 0, 1).normal(), AcGeVector3d(0, 1, 0));
  int others = 0;
  Draw();
  EXPECT_TRUE(ModelSpaceHatches(db, &others).empty());
}

TEST_F(PlanSymbols, FlexibleConnectionOnItsSideSwapsItsSidesAtItsJointHeight) {
  auto* flat = Add(new VRectDuctFlexConnection(200, 600, 150));
  flat->situation.origin = AcGePoint3d(0, 0, 2500);
  Draw();
  int others = 0;
  std::vector<HatchFound> hatches = ModelSpaceHatches(db, &others);
  ASSERT_EQ(hatches.size(), 1u);
  ExpectExtents(hatches[0].loops[0], 150.0, 600.0);
  EXPECT_NEAR(hatches[0].elevation, 2500, 1e-9);
  // Y now points up, so the 200 side takes the place of the 600 side in plan.
  flat->situation = MvSituation({0, 0, 2500}, {1, 0, 0}, {0, 0, 1});
  Draw();
  hatches = ModelSpaceHatches(db, &others);
  // The first pass left its hatch in the drawing, so the new one is at index 1.
  ASSERT_EQ(hatches.size(), 2u);
  ExpectExtents(hatches[1].loops[0], 150.0, 200.0);
}

TEST_F(PlanSymbols, CircularRoofTransitionHatchesBetweenItsCircles) {
  Add(new VCircRoofTransition(315, 500, 1000, 300, 0));
  Draw();
  int others = 0;
  const std::vector<HatchFound> hatches = ModelSpaceHatches(db, &others);
  ASSERT_EQ(hatches.size(), 1u);
  ASSERT_EQ(hatches[0].loops.size(), 2u);
  EXPECT_NEAR(Extents(hatches[0].loops[0]).second, 500, 1e-9) << "diameter2 first";
  EXPECT_NEAR(Extents(hatches[0].loops[1]).second, 315, 1e-9);
  // The two half circles, then the closing point, from which no arc starts.
  EXPECT_EQ(hatches[0].bulges[0], (std::vector<double>{1, 1, 0}));
}

TEST_F(PlanSymbols, NewRadiatorGetsItsFootprint) {
  struct Case {
    int status;
    double tilt;
    size_t elements;
  };
  // Only the first case is drawn: design status 0 and upright. Status 2 and a tilt of 15° about
  // the X axis each suppress the footprint.
  for (const Case& c : {Case{0, 0, 1}, Case{2, 0, 0}, Case{0, 15, 0}}) {
    MvProductTable one;
    auto* radiator = new VRadiator;
    radiator->radiatorData.width = 1200;
    radiator->radiatorData.depth = 100;
    radiator->radiatorData.fastDepth = 50;
    radiator->designStatus = c.status;
    AcGeVector3d y(0, 1, 0);
    y.rotateBy(c.tilt * M_PI / 180, AcGeVector3d::kXAxis);
    radiator->situation = MvSituation({0, 0, 0}, {1, 0, 0}, y);
    one.AddProduct(radiator);
    AcDbDatabase fresh;
    MvAcPlaneProjectionCreator c2(&fresh, "*Model_Space", &MvAcMain::workspace, true);
    c2.OpenOutput();
    c2.DrawPlanSymbols(&one, true, false);
    c2.CloseOutput();
    const std::vector<Element> e = ElementsOf(fresh);
    ASSERT_EQ(e.size(), c.elements) << c.status << " " << c.tilt;
    if (e.empty()) continue;
    // The footprint is one wide line along the middle of the depth: fastDepth 50 plus half of the
    // depth of 100 puts it at y = 100. Its width of 100 then covers y from 50 to 150.
    ExpectPoint(e[0].points[0], 0, 100, "footprint start");
    ExpectPoint(e[0].points[1], 1200, 100, "footprint end");
    EXPECT_EQ(e[0].width, 100.0);
  }
}

namespace {

// A flat-oval sharp bend lying flat with its legs of the length.
VFlatOvalSharpBend* SharpBend(double width, double angle, double length) {
  auto* bend = new VFlatOvalSharpBend(200, width, angle);
  // The length has to be set before UpdateJoints, so that the joints are made for the new legs.
  bend->length = length;
  bend->UpdateJoints();
  return bend;
}

// The arcs the pass left: radius and centre.
std::vector<std::pair<double, AcGePoint3d>> ModelSpaceArcs(AcDbDatabase& db) {
  // Collects arcs alone, so other symbol parts in the drawing do not disturb the vane count.
  std::vector<std::pair<double, AcGePoint3d>> arcs;
  outline_test::ForEachEntity(db, [&](AcDbEntity* entity) {
    if (auto* arc = AcDbArc::cast(entity)) arcs.emplace_back(arc->radius(), arc->center());
  });
  return arcs;
}

}  // namespace

// The number of vanes is the width divided by 120, rounded down and held between 2 and 5. The
// radius is the leg length, but at most 200.
TEST_F(PlanSymbols, SharpBendVanesByWidthAndLength) {
  struct Case {
    double width, length, angle;
    size_t vanes;
    double radius;
  };
  const Case cases[] = {
      {500, 400, M_PI / 2, 4, 200},  // 500 / 120 = 4
      {200, 400, M_PI / 2, 2, 200},  // 1 raised to 2
      {1000, 400, M_PI / 2, 5, 200}, // 8 lowered to 5
      {500, 150, M_PI / 2, 4, 150},  // a leg shorter than 200 sets the radius
      {500, 400, 0.0, 0, 0},         // no turn: tan(A/2) would divide by 0
  };
  for (const Case& c : cases) {
    MvProductTable one;
    one.AddProduct(SharpBend(c.width, c.angle, c.length));
    AcDbDatabase fresh;
    MvAcPlaneProjectionCreator pass(&fresh, "*Model_Space", &MvAcMain::workspace, true);
    pass.OpenOutput();
    pass.DrawPlanSymbols(&one, true, false);
    pass.CloseOutput();
    const auto arcs = ModelSpaceArcs(fresh);
    ASSERT_EQ(arcs.size(), c.vanes) << c.width << " " << c.length;
    for (const auto& [radius, centre] : arcs) {
      EXPECT_NEAR(radius, c.radius, 1e-9);
      EXPECT_EQ(centre.z, 0.0);
    }
    // The case without a turn has no arcs to compare. For the 500 wide bend the step is 500 / 5 /
    // cos 45°, about 141.4.
    if (arcs.size() > 1) {
      // Centres one step W / (n + 1) / cos(A/2) apart.
      EXPECT_NEAR(arcs[0].second.distanceTo(arcs[1].second), c.width / (c.vanes + 1) / std::cos(c.angle / 2), 1e-6);
    }
  }
}

TEST_F(PlanSymbols, EasyBendSpacesByItsHeightAndUprightBendGetsNone) {
  // Here 600 is the height and 300 the width. The width would give 300 / 120 = 2 vanes, so the
  // five expected below show that the height is used.
  auto* easy = Add(new VFlatOvalSharpEasyBend(600, 300, M_PI / 2));
  easy->length = 400;
  easy->UpdateJoints();
  Draw();
  EXPECT_EQ(ModelSpaceArcs(db).size(), 5u) << "600 / 120";
  auto* upright = Add(SharpBend(500, M_PI / 2, 400));
  upright->situation = MvSituation({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  // With the easy bend out of the table the next pass sees the upright one alone. It also needs a
  // new drawing, since db still holds the five arcs.
  table.DeleteProduct(easy->GetId());
  AcDbDatabase fresh;
  MvAcPlaneProjectionCreator pass(&fresh, "*Model_Space", &MvAcMain::workspace, true);
  pass.OpenOutput();
  pass.DrawPlanSymbols(&table, true, false);
  pass.CloseOutput();
  EXPECT_TRUE(ModelSpaceArcs(fresh).empty());
}

namespace {

// The four points lie on the x axis, so the duct is straight and the expected zigzag can be stated
// directly in x and y. For a length of 2000 they are at 0, 500, 1500 and 2000.
VCircFlex* StraightFlex(double diameter, double length) {
  auto* flex = new VCircFlex(diameter);
  AcGePoint3dArray points;
  for (double x : {0.0, length / 4, 3 * length / 4, length}) points.append(AcGePoint3d(x, 0, 0));
  flex->SetControlPoints(points, true);
  return flex;
}

}  // namespace

TEST_F(PlanSymbols, FlexibleDuctZigzagSwingsAQuarterDiameterAnEighthApart) {
  Add(StraightFlex(160, 2000));
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 1u);
  const std::vector<AcGePoint3d>& v = e[0].points;
  ASSERT_GT(v.size(), 50u);
  // From the last point back to the first, both on the axis.
  ExpectPoint(v.front(), 2000, 0, "last point");
  ExpectPoint(v.back(), 0, 0, "first point");
  // The two ends are left out because they lie on the axis. The others swing by 160 / 4 = 40, and
  // x falls by at least 160 / 8 = 20 from one to the next, as the line runs from the end back to
  // the start.
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    EXPECT_NEAR(std::fabs(v[i].y), 40, 1e-9) << i;
    // The end point is never skipped, so only it may come closer to the vertex before it.
    if (i > 1) {
      EXPECT_GE(v[i - 1].x - v[i].x, 20 - 1e-9) << i;
    }
  }
  EXPECT_GE(v[v.size() - 2].x - v.back().x, 20 - 1e-9);
  // Alternating sides; the first vertex after the start goes along the reversed perpendicular.
  for (size_t i = 1; i + 2 < v.size(); ++i) EXPECT_LT(v[i].y * v[i + 1].y, 0) << i;
}

TEST_F(PlanSymbols, VerticalFlexibleDuctGivesItsEndsOnly) {
  auto* flex = Add(StraightFlex(160, 2000));
  // The duct runs straight up, so its whole curve falls on one point in plan. No sample gets the
  // 20 units away that a new vertex needs, which leaves the two end points, both at (300, 400).
  flex->situation = MvSituation({300, 400, 0}, {0, 0, 1}, {1, 0, 0});
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 1u);
  ASSERT_EQ(e[0].points.size(), 2u);
  ExpectPoint(e[0].points[0], 300, 400, "end");
  ExpectPoint(e[0].points[1], 300, 400, "start");
}

TEST_F(PlanSymbols, FlexibleDuctWithoutDiameterGetsNothing) {
  auto* flex = Add(StraightFlex(160, 2000));
  // Both the swing and the spacing come from the diameter, so a diameter of 0 leaves no zigzag to
  // draw.
  flex->diameter = MvCircDim(0);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(PlanSymbols, CoveredProductIsDrawnOnTheHiddenLayerWithATemplate) {
  MvLayerTemplate layers;
  MvLayerPattern* pattern = layers.AddPattern("VCircShutoffDamper");
  pattern->AddString("K-");
  // DISPLAY becomes HIDDEN for a covered product and PLANE otherwise, which gives K-HIDDEN and
  // K-PLANE after the fixed text.
  pattern->AddVariable("DISPLAY");
  template_ = &layers;
  MvProduct* covered = Add(new VCircShutoffDamper(200, 300));
  Add(new VCircShutoffDamper(200, 300));
  creator->coveredProducts.insert(covered);
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 4u);
  // Each damper gives a blade and a dot, in table order: the first two elements belong to the
  // covered one and the third starts the other.
  EXPECT_EQ(e[0].layer, L"K-HIDDEN");
  EXPECT_EQ(e[1].layer, L"K-HIDDEN");
  EXPECT_EQ(e[2].layer, L"K-PLANE");
}

TEST_F(PlanSymbols, OffsetSilencerTicksFollowItsBodyWidth) {
  // b 400, a 800, d 600, l 900.
  auto* silencer = Add(new VRectOffsetSilencer(400, 800, 600, 900, 50, 100, 0, 0));
  // Makes sure that a is the 800 before the tick is judged by it. Half of a is 400, while the 600
  // of the joints would give 300.
  EXPECT_EQ(silencer->GetData("a"), 800);
  const std::vector<Element> e = Draw();
  ASSERT_GE(e.size(), 3u);
  EXPECT_NEAR(e[0].points[0].y, 400, 1e-9) << "half of a = 800, not of the joints' 600";
}

TEST_F(PlanSymbols, BendSilencersTickOnlyLyingFlatAndFollowTheirOwnFrame) {
  auto* flat = Add(new VCircBendSilencer(250, 315, 300, M_PI / 2));
  std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 3u);
  // R = GetLength / tan 45°; ticks at 22.5°, 45° and 67.5° from the X axis.
  const double r = flat->GetLength();
  const double angles[3] = {22.5, 45, 67.5};
  // The starting radii: the outer ticks begin a sixth of the 315 diameter, 52.5, inside the centre
  // line, the middle one at the inner wall, 157.5 inside it.
  const double inner[3] = {r - 315.0 / 6, r - 315.0 / 2, r - 315.0 / 6};
  for (int i = 0; i < 3; ++i) {
    const double a = angles[i] * M_PI / 180;
    ExpectPoint(e[i].points[0], inner[i] * std::cos(a), inner[i] * std::sin(a), "tick");
  }
  flat->situation = MvSituation({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  e = Draw();
  // The three ticks are those of the first pass, still in the drawing.
  EXPECT_EQ(e.size(), 3u) << "standing in a vertical plane: nothing more";

  AcDbDatabase fresh;
  MvProductTable one;
  // Here a is 400, l1 300 and l2 200, so the first tick runs from y = 200 + 400 = 600 to 200 + 100
  // = 300 at x = −300 / 3 = −100, before the mirroring.
  auto* bend = new VRectBendSilencer(300, 400, 300, 200, 50, 100);
  bend->situation = MvSituation({0, 0, 0}, {1, 0, 0}, {0, -1, 0});  // Z down: mirrored about x
  one.AddProduct(bend);
  MvAcPlaneProjectionCreator pass(&fresh, "*Model_Space", &MvAcMain::workspace, true);
  pass.OpenOutput();
  pass.DrawPlanSymbols(&one, true, false);
  pass.CloseOutput();
  const std::vector<Element> ticks = ElementsOf(fresh);
  ASSERT_EQ(ticks.size(), 3u);
  // (-l1/3, l2 + a) to (-l1/3, l2 + a/4), with y mirrored.
  ExpectPoint(ticks[0].points[0], -100, -600, "first tick");
  ExpectPoint(ticks[0].points[1], -100, -300, "first tick");
}

TEST_F(PlanSymbols, MultiSegmentFlexibleDuctIsDrawnAlongItsCurve) {
  auto* two = Add(new VCircFlex2(160));
  two->AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)});
  two->UpdateJointStructure();
  two->situation.origin = AcGePoint3d(0, 500, 0);
  std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 1u);
  const std::vector<AcGePoint3d>& v = e[0].points;
  // From the start point; the end point itself is no sample, so the zigzag ends short of it.
  ExpectPoint(v.back(), 0, 500, "start");
  EXPECT_LT(v.front().x, 1000);
  // Samples closer than 20 to the last vertex are skipped, so the zigzag stops less than 20 short
  // of the end at x = 1000.
  EXPECT_GT(v.front().x, 1000 - 20);
  for (size_t i = 1; i + 1 < v.size(); ++i) EXPECT_NEAR(std::fabs(v[i].y - 500), 40, 1e-9) << i;

  // Takes the first duct out of the table, but its zigzag stays in the drawing. That is the single
  // element counted at the end.
  table.DeleteProduct(two->GetId());
  auto* one = Add(new VCircFlex2(160));
  one->AddPoints({AcGePoint3d(0, 0, 0)});
  EXPECT_EQ(Draw().size(), 1u) << "fewer than two curve points: only the first duct's zigzag";
}

TEST_F(PlanSymbols, LouvreBladesOpposeAndConstantFlowModelHasNoDot) {
  // 600 wide, 400 high, l 300, flat: e = 300, t = 100, a = atan(300/300).
  Add(new VRectLouvreDamper(400, 600, 300));
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 6u);
  // Half a blade is 100 long and stands at 45°, where sine and cosine are equal, so about 70.7
  // serves for both x and y.
  const double b = 100 * std::cos(M_PI / 4);
  const double ys[3] = {-200, 0, 200};
  // The sign of each blade's x direction: neighbouring blades lean opposite ways. Their centres
  // are 600 / 3 = 200 apart across the width.
  const double k[3] = {1, -1, 1};
  for (int i = 0; i < 3; ++i) {
    ExpectPoint(e[2 * i].points[0], -k[i] * b, ys[i] - b, "blade start");
    ExpectPoint(e[2 * i].points[1], k[i] * b, ys[i] + b, "blade end");
    EXPECT_EQ(e[2 * i + 1].points.size(), 2u) << "its dot";
  }
  AcDbDatabase fresh;
  MvProductTable one;
  auto* cav = new VRectDamper(400, 600, 300);
  cav->model = std::string(CatalogueCode(MvCatalogueCodeRole::RectCavDamperModel));
  one.AddProduct(cav);
  MvAcPlaneProjectionCreator pass(&fresh, "*Model_Space", &MvAcMain::workspace, true);
  pass.OpenOutput();
  pass.DrawPlanSymbols(&one, true, false);
  pass.CloseOutput();
  const std::vector<Element> funnel = ElementsOf(fresh);
  ASSERT_EQ(funnel.size(), 4u) << "two funnel lines, blade and axle";
  // The dot is a closed polyline, so finding none closed shows that it was left out.
  for (const Element& element : funnel) EXPECT_FALSE(element.closed) << "no dot";
}
