// The plan symbol pass and its damper and silencer symbols, read back from the lines,
// polylines and dots the pass leaves in model space.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "catalogue/MvCatalogueCodes.h"
#include "host/MvAcMain.h"
#include "joint/MvRectDim.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/PlanSymbol.h"
#include "OutlineTestSupport.h"
#include "OutlineTestProducts.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircShutoffDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircSlidingGate.h"
#include "room_text/MvLayerTemplate.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"

namespace {

// One element the pass left: its kind, its points in the drawing and its widths.
struct Element {
  bool isLine = false;  // an AcDbLine; else a polyline
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  double width = 0;  // the polyline's first start width
  bool closed = false;
  std::wstring layer;
};

class PlanSymbols : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }
  PlanSymbols() {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    savedScale = MvAcMain::ProjSettings().value91;
    MvAcMain::ProjSettings().value91 = 50;
  }
  ~PlanSymbols() override { MvAcMain::ProjSettings().value91 = savedScale; }

  template <class T>
  T* Add(T* product) {
    table.AddProduct(product);
    return product;
  }

  std::vector<Element> Draw(bool drawCoveredHidden = true) {
    creator->OpenOutput();
    creator->layerTemplate = template_;
    creator->DrawPlanSymbols(&table, drawCoveredHidden, false);
    creator->CloseOutput();
    return Elements();
  }

  std::vector<Element> Elements() {
    std::vector<Element> found;
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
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
        double end = 0;
        pline->getWidthsAt(0, e.width, end);
        e.closed = pline->isClosed();
      }
      found.push_back(e);
      entity->close();
    }
    delete it;
    model->close();
    return found;
  }

  AcDbDatabase db;
  MvProductTable table;
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  MvLayerTemplate* template_ = nullptr;
  double savedScale = 0;
};

void ExpectPoint(const AcGePoint3d& p, double x, double y, const char* what) {
  EXPECT_NEAR(p.x, x, 0.05) << what;
  EXPECT_NEAR(p.y, y, 0.05) << what;
}

bool Abroad() {
  const std::string c = MvRegUnits::GetCountryName();
  return c != "DE" && c != "RO" && c != "BG" && c != "NO";
}

}  // namespace

TEST(PlanSymbolPass, PlanReachIsHalfTheWidthFlatAndHalfTheHeightOnItsSide) {
  const MvRectDim section(200, 400);  // height 200, width 400
  EXPECT_DOUBLE_EQ(GetRectSectionPlanReach(section, MvSituation({5, 5, 7}, {1, 0, 0}, {0, 1, 0})), 200);
  EXPECT_DOUBLE_EQ(GetRectSectionPlanReach(section, MvSituation({0, 0, 0}, {1, 0, 0}, {0, 0, 1})), 100);
}

TEST(PlanSymbolPass, DrawingScaleOfZeroOrLessDrawsAsFifty) {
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

TEST_F(PlanSymbols, ShutoffDamperWithActuatorCodeGetsFiveElementsInOrder) {
  auto* damper = Add(new VCircShutoffDamper(200, 300));
  damper->model = "DMP" + std::string(CatalogueCode(MvCatalogueCodeRole::ActuatorSuffix3));
  damper->situation = MvSituation({1000, 500, 300}, {0, 1, 0}, {-1, 0, 0});
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 5u);
  // Along +y in the drawing: symbol y runs along the drawing's −x.
  ExpectPoint(e[0].points[0], 1000 - 55.5, 500, "blade");
  EXPECT_EQ(e[1].points.size(), 2u);  // the dot
  const double u = 50, v = 125;
  ExpectPoint(e[2].points[0], 1000 - 100, 500, "stem");
  ExpectPoint(e[2].points[1], 1000 - 100 - u, 500, "stem");
  EXPECT_TRUE(e[3].closed);  // the circle
  ASSERT_EQ(e[4].points.size(), 5u);  // the letter
  EXPECT_FALSE(e[4].closed);
  EXPECT_DOUBLE_EQ(e[4].width, v / 30);
  for (const Element& element : e) EXPECT_NEAR(element.points[0].z, 0, 1e-9);
}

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
  creator->coveredProducts.insert(damper);
  creator->OpenOutput();
  creator->DrawPlanSymbols(&table, false, false);
  creator->CloseOutput();
  EXPECT_TRUE(Elements().empty());
  creator->coveredProducts.insert(damper);
  creator->OpenOutput();
  creator->DrawPlanSymbols(&table, true, false);
  creator->CloseOutput();
  EXPECT_EQ(Elements().size(), 2u);
}

TEST_F(PlanSymbols, VerticalDamperIsNotDrawnAndSlopedOneKeepsItsSize) {
  auto* upright = Add(new VCircShutoffDamper(200, 300));
  upright->situation = MvSituation({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_TRUE(Draw().empty());
  upright->situation = MvSituation({0, 0, 0}, AcGeVector3d(1, 0, 1).normal(), AcGeVector3d(-1, 0, 1).normal());
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_NEAR(e[0].points[0].distanceTo(e[0].points[1]), 2 * 55.47, 0.01);
}

TEST_F(PlanSymbols, CircularSilencerTicksAlternateFromItsSides) {
  Add(new VCircSilencer(250, 315, 900));
  const std::vector<Element> e = Draw();
  ASSERT_EQ(e.size(), 3u);
  const double xs[3] = {-225, 0, 225};
  const double from[3] = {157.5, -157.5, 157.5}, to[3] = {-52.5, 52.5, -52.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(e[i].isLine);
    ExpectPoint(e[i].points[0], xs[i], from[i], "tick start");
    ExpectPoint(e[i].points[1], xs[i], to[i], "tick end");
  }
}
