// One product of every symbol family drawn by the plan symbol and riser passes into the
// model space of a drawing, which plots (the dot a filled disc) and is written as DXF
// that an outside library audits.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcGiRecordingViewport.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSvgPlot.h"
#include "settings/MvAcMain.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircRoofTransition.h"
#include "products/circular/VCircShutoffDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/equipment/VRadiator.h"
#include "products/flatoval/VFlatOvalSharpBend.h"
#include "products/rectangular/VRectDuctFlexConnection.h"
#include "products/rectangular/VRectRoofTransition.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvSystemClass.h"
#include "support/TestSupport.h"

using namespace aerodux::test;

namespace {

template <class T>
T* At(T* product, double x, double y) {
  product->situation.origin = AcGePoint3d(x, y, 0);
  return product;
}

// Every family, spread along x every 2000 units from a damper at the origin.
void FillTable(MvProductTable& table) {
  table.AddProduct(At(new VCircShutoffDamper(400, 300), 0, 0));
  table.AddProduct(At(new VCircSilencer(250, 315, 900), 2000, 0));
  table.AddProduct(At(new VRectRoofTransition(300, 400, 1000, 300, 0), 4000, 0));
  table.AddProduct(At(new VRectDuctFlexConnection(200, 600, 150), 6000, 0));
  table.AddProduct(At(new VCircRoofTransition(315, 500, 1000, 300, 0), 8000, 0));
  auto* flex = new VCircFlex(160);
  AcGePoint3dArray points;
  for (double x : {0.0, 500.0, 1500.0, 2000.0}) points.append(AcGePoint3d(x, 0, 0));
  flex->SetControlPoints(points, true);
  table.AddProduct(At(flex, 10000, 0));
  auto* bend = At(new VFlatOvalSharpBend(200, 500, M_PI / 2), 14000, 0);
  bend->length = 400;
  bend->UpdateJoints();
  table.AddProduct(bend);
  auto* radiator = At(new VRadiator, 16000, 0);
  radiator->radiatorData.width = 1200;
  radiator->radiatorData.depth = 100;
  table.AddProduct(radiator);
  auto* riser = new VCircStraight(200, 3000);
  riser->SetDiscipline("Ventilation");
  riser->systemClass = MvDef::eSupply;
  riser->situation = MvSituation({18000, 0, 0}, {0, 0, 1}, {1, 0, 0});
  table.AddProduct(riser);
  auto* tee = At(new VCircTee, 20000, 0);
  tee->SetDiscipline("Heating");
  tee->SetData({{"diameter1", 40}});
  table.AddProduct(tee);
}

}  // namespace

TEST(PlanSymbolsPlot, EveryFamilyPlotsAndPassesTheDxfAudit) {
  outline_test::RegisterClasses();
  MvAcMain::ProjSettings().value91 = 50;
  AcDbDatabase db;
  db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
  MvProductTable table;
  FillTable(table);
  MvAcPlaneProjectionCreator creator(&db, "*Model_Space", &MvAcMain::workspace, true);
  creator.OpenOutput();
  creator.DrawPlanSymbols(&table, true, false);
  creator.DrawStraightAndTeeSymbols(&table, false, AcDbObjectId::kNull);
  creator.CloseOutput();

  TempDir dir;
  const auto dxf = dir / "symbols.dxf";
  ASSERT_EQ(db.dxfOut(dxf.wstring().c_str()), Acad::eOk);
  const ProcessResult audit =
      RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", dxf.string()});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
  // The two roof transitions hatch rings (two loops), the flexible connection a rectangle.
  EXPECT_NE(audit.output.find("hatches _USER:1,_USER:2,_USER:2\n"), std::string::npos) << audit.output;

  if (!std::filesystem::exists("/usr/bin/rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) missing";
  // A plan around the damper only, so that its dot (radius 12.5) spans pixels.
  AcDbDatabase near;
  MvProductTable one;
  one.AddProduct(At(new VCircShutoffDamper(400, 300), 0, 0));
  MvAcPlaneProjectionCreator damper(&near, "*Model_Space", &MvAcMain::workspace, true);
  damper.OpenOutput();
  damper.DrawPlanSymbols(&one, true, false);
  damper.CloseOutput();
  AcGiGeometryRecorder recorder;
  const AcGiRecordingViewport plan;
  AcGiRegeneration::regenerate(&near, plan, recorder);
  const std::string svg = (dir / "damper.svg").string(), png = (dir / "damper.png").string();
  ASSERT_TRUE(AcGiSvgPlot::Write(svg, recorder, plan));
  const ProcessResult converted = RunProcess("/usr/bin/rsvg-convert", {svg, "-o", png});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;
  // The blade runs from (0, -by) to (0, by), by = 200 sin(atan(400/300)) = 160: 320 units
  // over 960 pixels, 3 a unit. The dot's middle and a point of it off the blade are
  // drawn; a point beside it is not.
  const auto pixel = [](double x, double y) {
    return std::to_string(static_cast<int>(500 + x * 3)) + "," + std::to_string(static_cast<int>(500 - y * 3));
  };
  const std::string sampler = std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py";
  const ProcessResult sampled = RunProcess("/usr/bin/python3", {sampler, png, pixel(0, 0), pixel(8, 3), pixel(40, 0)});
  ASSERT_EQ(sampled.exitCode, 0) << sampled.output;
  std::istringstream in(sampled.output);
  int r = 0, g = 0, b = 0;
  for (const char* where : {"dot centre", "dot off the blade"}) {
    ASSERT_TRUE(in >> r >> g >> b);
    EXPECT_LT(std::min({r, g, b}), 100) << where;
  }
  ASSERT_TRUE(in >> r >> g >> b);
  EXPECT_GT(std::min({r, g, b}), 200) << "beside the dot";
}
