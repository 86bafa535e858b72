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
#include "calc/MvSubSection.h"
#include "calc/MvSubSectionCreator.h"
#include "host/MvAcMain.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvFloorModel.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvProjectSettings.h"

namespace {

constexpr double kPi = std::numbers::pi;

// What the pass left in model space, one entry per entity.
struct Outline {
  std::string kind;  // "line", "arc", "spline"
  std::vector<AcGePoint3d> points;  // line: its ends; spline: its fit points; arc: its centre
  double radius = 0, startAngle = 0, endAngle = 0;
  std::wstring linetype;
};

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
      o.kind = "other";
    }
    found.push_back(o);
    entity->close();
  }
  delete it;
  model->close();
  return found;
}

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

class CenterLines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }

  CenterLines() {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    MvProjectSettings& project = MvAcMain::ProjSettings();
    savedDefaults = project.disciplineDefaults;
    VCircStraight probe;
    probe.SetDiscipline("Ventilation");
    project.disciplineDefaults.push_back({probe.GetDiscipline()->queryDiscipline(), "", 0, 0, 125});
    floors.GetFloor("F1")->level = 0;
    floors.GetFloor("F1")->height = 3000;
  }
  ~CenterLines() override { MvAcMain::ProjSettings().disciplineDefaults = savedDefaults; }

  template <class T>
  T* Add(T* product) {
    table.AddProduct(product);
    return product;
  }
  VCircStraight* AddDuct(double diameter, double z = 0) {
    auto* duct = Add(new VCircStraight(diameter, 1000));
    duct->SetDiscipline("Ventilation");
    duct->situation.origin = AcGePoint3d(500, 0, z);
    return duct;
  }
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
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  decltype(MvProjectSettings::disciplineDefaults) savedDefaults;
};

TEST_F(CenterLines, AStraightGetsOneLineFromJointToJointFlattened) {
  AddDuct(200, 400);
  const auto lines = Run();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].kind, "line");
  EXPECT_TRUE(Near(lines[0].points[0], {0, 0, 0}) || Near(lines[0].points[1], {0, 0, 0}));
  EXPECT_TRUE(Near(lines[0].points[0], {1000, 0, 0}) || Near(lines[0].points[1], {1000, 0, 0}));
  EXPECT_EQ(lines[0].linetype, L"AERODUX_CENTERLINE");
}

TEST_F(CenterLines, WithoutCentreLinesOnlySingleLineProductsGetOne) {
  AddDuct(100);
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
  ASSERT_NEAR(level->GetData("length1"), level->GetData("length"), 1e-3);
  auto withArcs = Run(false, false);
  ASSERT_EQ(withArcs.size(), 1u);
  EXPECT_EQ(withArcs[0].kind, "arc");
  EXPECT_NEAR(withArcs[0].radius, level->GetData("length1") / std::tan(kPi / 4), 1e-9);
  EXPECT_NEAR(withArcs[0].endAngle - withArcs[0].startAngle, kPi / 2, 1e-9);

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
  upright.DrawCenterLines(&standing, &settings, false, false);
  upright.CloseOutput();
  const auto line = ModelSpaceOutlines(third);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].kind, "line");
}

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
  riser->situation = MvSituation(AcGePoint3d(5000, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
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
  const AModeler::Body cut = AModeler::Body::box(AModeler::Point3d(400, -500, -500), AModeler::Vector3d(200, 1000, 1000));
  creator->cutBody = const_cast<AModeler::Body*>(&cut);
  const auto lines = Run(true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Near(lines[0].points[0], {0, 0, 0}));
  EXPECT_TRUE(Near(lines[0].points[1], {400, 0, 0}));
  EXPECT_TRUE(Near(lines[1].points[0], {600, 0, 0}));
  EXPECT_TRUE(Near(lines[1].points[1], {1000, 0, 0}));
}

}  // namespace
