// The symbols of vertical straights and the junction marks of pipe tees.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "settings/MvAcMain.h"
#include "modeler/Body.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestSupport.h"
#include "OutlineTestProducts.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvRegUnits.h"
#include "settings/MvSystemClass.h"

namespace {

// What one entity of the pass is: its kind, points (a circle: centre and a rim point),
// width or radius, linetype.
struct Drawn {
  // Selects which of the other fields carry a meaning: size is set for circles and polylines,
  // solid for hatches, and a hatch has no points.
  enum Kind { kLine, kCircle, kPolyline, kHatch } kind;
  std::vector<AcGePoint3d> points;
  double size = 0;  // circle radius, or polyline constant width
  std::wstring linetype;
  bool solid = false;
};

std::vector<Drawn> ModelSpace(AcDbDatabase& db) {
  std::vector<Drawn> found;
  outline_test::ForEachEntity(db, [&](AcDbEntity* entity) {
    // Starts as a line, so an entity of some other type would show up as a line without points.
    Drawn d{Drawn::kLine, {}, 0, entity->linetype()};
    if (auto* line = AcDbLine::cast(entity)) {
      d.points = {line->startPoint(), line->endPoint()};
    } else if (auto* circle = AcDbCircle::cast(entity)) {
      d.kind = Drawn::kCircle;
      // The centre is the only point stored for a circle; its radius goes into size.
      d.points = {circle->center()};
      d.size = circle->radius();
    } else if (auto* pline = AcDbPolyline::cast(entity)) {
      d.kind = Drawn::kPolyline;
      for (unsigned i = 0; i < pline->numVerts(); ++i) {
        AcGePoint3d p;
        pline->getPointAt(i, p);
        d.points.push_back(p);
      }
      // Writes the width straight into size, which is how the disc of a pipe tee is recognised
      // below.
      pline->getConstantWidth(d.size);
    } else if (auto* hatch = AcDbHatch::cast(entity)) {
      d.kind = Drawn::kHatch;
      d.solid = hatch->isSolidFill();
    }
    found.push_back(d);
  });
  return found;
}

// Places a product at (1000, 2000, 3000) with its axis leaning from vertical towards x. At 0
// degrees the axis is (0, 0, 1), at 180 it points down. The third vector (0, 1, 0) is
// perpendicular to the axis at every angle, because the axis has no y part.
MvSituation Tilted(double degrees) {
  const double a = degrees * M_PI / 180;
  return MvSituation({1000, 2000, 3000}, AcGeVector3d(std::sin(a), 0, std::cos(a)), AcGeVector3d(0, 1, 0));
}

// Draws products one after another into the model space of a single database and hands each test
// just the entities its last call added.
class RiserSymbols : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }
  RiserSymbols() : creator(&db, "*Model_Space", &MvAcMain::workspace, true) {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
  }

  // Runs one symbol pass between OpenOutput and CloseOutput, then reads the whole model space and
  // drops the first seen entities. This relies on new entities being listed after the old ones. If
  // the first call adds 3 and the second 2, the second returns entities 3 and 4.
  std::vector<Drawn> Draw(MvProduct* product, bool covered = false) {
    MvProductTable table;
    table.AddProduct(product);
    creator.OpenOutput();
    creator.DrawStraightAndTeeSymbols(&table, covered, AcDbObjectId::kNull);
    creator.CloseOutput();
    std::vector<Drawn> drawn = ModelSpace(db);
    std::vector<Drawn> fresh(drawn.begin() + static_cast<std::ptrdiff_t>(seen), drawn.end());
    seen = drawn.size();
    return fresh;
  }

  static VCircStraight* Duct(const char* discipline, int systemClass, const MvSituation& at) {
    auto* duct = new VCircStraight(200, 3000);
    duct->SetDiscipline(discipline);
    duct->systemClass = systemClass;
    duct->situation = at;
    return duct;
  }

  // Declared before creator, which is constructed with its address.
  AcDbDatabase db;
  MvAcPlaneProjectionCreator creator;
  size_t seen = 0;
};

}  // namespace

TEST_F(RiserSymbols, VentilationRiserGetsItsCircleAndDiagonalsBySystemClass) {
  struct Case {
    double tilt;
    int systemClass;
    size_t lines;  // 0: not vertical, nothing drawn
  };
  // The tilts close in on the limit: 4.9 degrees still counts as vertical, 5.0 does not, and a
  // duct pointing straight down at 180 does.
  for (const Case& c : {Case{0, MvDef::eExhaust, 1}, Case{0, MvDef::eSupply, 2}, Case{0, MvDef::eInlet, 2},
                        Case{4.9, MvDef::eExhaust, 1}, Case{5.0, MvDef::eSupply, 0}, Case{180, MvDef::eExhaust, 1}}) {
    const std::vector<Drawn> drawn = Draw(Duct("Ventilation", c.systemClass, Tilted(c.tilt)));
    if (c.lines == 0) {
      EXPECT_TRUE(drawn.empty()) << c.tilt;
      continue;
    }
    ASSERT_EQ(drawn.size(), 1 + c.lines) << c.tilt << " " << c.systemClass;
    EXPECT_EQ(drawn[0].kind, Drawn::kCircle);
    EXPECT_NEAR(drawn[0].size, 100, 1e-9);
    // The origin lies at z = 3000, but the symbol is drawn flat at z = 0.
    EXPECT_EQ(drawn[0].points[0], AcGePoint3d(1000, 2000, 0));
    // The diagonals end on the circle at 45 degrees: 100 / √2 is about 70.71, so the first runs
    // from (929.29, 1929.29) to (1070.71, 2070.71).
    const double s = 100 / std::sqrt(2.0);
    // From lower left to upper right, then (supply and inlet) from upper left to lower right.
    EXPECT_TRUE(drawn[1].points[0].isEqualTo({1000 - s, 2000 - s, 0}));
    EXPECT_TRUE(drawn[1].points[1].isEqualTo({1000 + s, 2000 + s, 0}));
    if (c.lines == 2) {
      EXPECT_TRUE(drawn[2].points[0].isEqualTo({1000 - s, 2000 + s, 0}));
    }
  }
}

TEST_F(RiserSymbols, CoveredFlagLeavesOutTheSectionOutlineOnly) {
  const std::vector<Drawn> drawn = Draw(Duct("Ventilation", MvDef::eSupply, Tilted(0)), true);
  // An uncovered supply duct gives three entities. Without the circle, its two diagonals remain.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, Drawn::kLine);
}

TEST_F(RiserSymbols, PipeRiserGetsACircleOfTheSymbolSizeWhenLongEnough) {
  // LTSCALE unread (no working drawing): 50, so the size is 1.2 × 50 = 60 in mm.
  auto* pipe = Duct("Heating", MvDef::eSupply, Tilted(0));
  EXPECT_EQ(Draw(pipe).size(), 1u);
  auto* small = new VCircStraight(20, 3000);
  small->SetDiscipline("Heating");
  small->situation = Tilted(0);
  const std::vector<Drawn> drawn = Draw(small);
  ASSERT_EQ(drawn.size(), 1u);
  // Half of the symbol size 60, not the pipe's own radius of 10.
  EXPECT_NEAR(drawn[0].size, 30, 1e-9);
  EXPECT_EQ(drawn[0].linetype, L"ByLayer");
  // Just short of the least length for a symbol, so nothing may be drawn.
  auto* stub = new VCircStraight(20, MvRegUnits::MeasureValue(10) * 0.99);
  stub->SetDiscipline("Heating");
  stub->situation = Tilted(0);
  EXPECT_TRUE(Draw(stub).empty());
}

TEST_F(RiserSymbols, PipeTeeGetsAJunctionDotOrCircle) {
  const auto tee = [](const char* discipline, const AcGeVector3d& x, double diameter) {
    auto* t = new VCircTee;
    t->SetDiscipline(discipline);
    t->SetData({{"diameter1", diameter}});
    // The second axis is derived from x, so the same helper serves tees lying flat and standing
    // up.
    t->situation = MvSituation({500, 600, 700}, x, x.perpVector().normal());
    return t;
  };
  std::vector<Drawn> drawn = Draw(tee("Heating", {1, 0, 0}, 40));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, Drawn::kPolyline);
  // Two vertices 30 apart with a width of 30 make the disc: the arcs have radius 15 at mid-width
  // and reach 15 further out, to 30. The first vertex is therefore at x = 500 - 15 = 485.
  EXPECT_DOUBLE_EQ(drawn[0].size, 30);  // a disc of diameter 60
  ASSERT_EQ(drawn[0].points.size(), 2u);
  EXPECT_TRUE(drawn[0].points[0].isEqualTo({485, 600, 700}));
  drawn = Draw(tee("Heating", {1, 0, 0}, 100));
  ASSERT_EQ(drawn.size(), 1u);
  // A tee of 100 exceeds the symbol size of 60, so the disc grows to diameter 100, which takes a
  // width of 50.
  EXPECT_DOUBLE_EQ(drawn[0].size, 50) << "its diameter when larger";
  // With its x axis pointing up, the tee gets an open circle of radius 30 in place of the disc.
  drawn = Draw(tee("Heating", {0, 0, 1}, 40));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, Drawn::kCircle);
  EXPECT_NEAR(drawn[0].size, 30, 1e-9);
  EXPECT_TRUE(Draw(tee("Ventilation", {1, 0, 0}, 40)).empty());
}

TEST_F(RiserSymbols, RectangularRiserOutsideTheDiagonalCountriesGetsTheHiddenZigzag) {
  auto* riser = new VRectStraight(200, 400, 3000);
  riser->systemClass = MvDef::eSupply;
  riser->situation = Tilted(0);
  const std::vector<Drawn> drawn = Draw(riser);
  // The country comes from the settings in force, so the test accepts either drawing style: the
  // outline with two more entities, or the outline with four hidden lines.
  const std::string country = MvRegUnits::GetCountryName();
  const bool diagonal = country == "SE" || country == "SC" || country == "DK" || country == "FI" ||
                        country == "US" || country == "NO";
  ASSERT_EQ(drawn.size(), diagonal ? 3u : 5u) << country;
  EXPECT_EQ(drawn[0].kind, Drawn::kPolyline);
  ASSERT_EQ(drawn[0].points.size(), 4u);
  for (const AcGePoint3d& p : drawn[0].points) {
    EXPECT_NEAR(p.z, 0, 1e-9);
    // The corner (1200, 2100) gives 200 + 100 = 300. The sum is the same whichever side of the
    // section lies along x.
    EXPECT_NEAR(std::fabs(p.x - 1000) + std::fabs(p.y - 2000), 300, 1e-6) << "corners of the 400 x 200 section";
  }
  if (!diagonal) {
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(drawn[i].linetype, L"AERODUX_HIDDEN");
  }
}

TEST_F(RiserSymbols, FlatOvalRiserCrossesForSupplyOnly) {
  for (int systemClass : {MvDef::eSupply, MvDef::eExhaust}) {
    auto* riser = new VFlatOvalStraight(200, 500, 3000);
    riser->systemClass = systemClass;
    riser->situation = Tilted(0);
    const std::vector<Drawn> drawn = Draw(riser);
    // The outline comes first, then two diagonals for supply or one for exhaust.
    ASSERT_EQ(drawn.size(), systemClass == MvDef::eSupply ? 3u : 2u);
    // The diagonal spans the flat sides: from (150, -100) to (-150, 100) in the section.
    EXPECT_NEAR(drawn[1].points[0].distanceTo(drawn[1].points[1]), std::hypot(300, 200), 1e-6);
  }
}

TEST_F(RiserSymbols, CutBodyMovesTheSymbolToTheFirstVisiblePieceOfTheAxis) {
  // Tilted 4 degrees about y: the axis runs from 1500 below the origin to 1500 above it.
  const double below = 1000 - 1500 * std::sin(4 * M_PI / 180);
  struct Case {
    AModeler::Body cut;
    double x;  // of the circle's centre
  };
  // The first box starts at z = 3500 and hides only the upper part of the axis, so the symbol goes
  // to the lower end. The second reaches from 0 to 9000 and swallows the whole axis, which leaves
  // the symbol at the origin's x.
  const Case cases[] = {
      {AModeler::Body::box(AModeler::Point3d(-5000, -5000, 3500), AModeler::Vector3d(20000, 20000, 5000)), below},
      {AModeler::Body::box(AModeler::Point3d(-5000, -5000, 0), AModeler::Vector3d(20000, 20000, 9000)), 1000},
  };
  for (const Case& c : cases) {
    creator.cutBody = const_cast<AModeler::Body*>(&c.cut);
    const std::vector<Drawn> drawn = Draw(Duct("Ventilation", MvDef::eExhaust, Tilted(4)));
    // Taken off again at once, so that the pointer does not outlive the case it points into.
    creator.cutBody = nullptr;
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0].points[0].x, c.x, 1e-6);
    EXPECT_EQ(drawn[0].points[0].z, 0.0);
  }
}
