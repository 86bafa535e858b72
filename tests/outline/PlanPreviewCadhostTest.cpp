// The live plan preview through cadhost: a drawing made here of a straight, a bend, an
// insulated tee and a surplus piece, with the program linetypes, plotted in plan with the
// preview on and off (the pictures sampled by pixel), and regenerated a hundred times.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "joint/MvInsulation.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "PlotSamples.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircSurplus.h"
#include "products/circular/VCircTee.h"
#include "settings/MvRegistryAccess.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;

using outline_test::Darkness;
using outline_test::kRsvg;

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

aerodux::test::ProcessResult RunCadhost(const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--install", AERODUX_DATA_DIR, "--module",
                                         BinPath("libcadhost_preview_probe.so"), "-c", commands});
}

// The four products apart from one another along x, in a drawing with the program
// linetypes, saved to the file.
void WriteDrawing(const std::filesystem::path& file) {
  outline_test::RegisterEntityClasses();
  AcDbDatabase db;
  db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
  auto* straight = new VCircStraight(200, 1500);
  straight->situation.origin = AcGePoint3d(750, 0, 0);
  auto* bend = new VCircBend;
  bend->SetData({{"diameter1", 200}, {"angle", std::numbers::pi / 2}, {"length", 225}, {"length1", 225}});
  bend->situation.origin = AcGePoint3d(3000, 0, 0);
  auto* tee = new VCircTee;
  tee->SetData({{"diameter1", 200}});
  tee->insulation = std::make_unique<MvInsulation>();
  tee->insulation->AddSingleLayerSegment(30, true, true);
  tee->situation.origin = AcGePoint3d(5000, 0, 0);
  auto* surplus = new VCircSurplus(200, 160, 1, 100);
  surplus->situation.origin = AcGePoint3d(7000, 0, 0);
  for (MvProduct* product : {static_cast<MvProduct*>(straight), static_cast<MvProduct*>(bend),
                             static_cast<MvProduct*>(tee), static_cast<MvProduct*>(surplus)}) {
    product->SetDiscipline("Ventilation");
    aerodux::test::AppendProduct(db, product);
  }
  ASSERT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);
}

TEST(PlanPreviewInCadhost, PlansShowOutlinesAndCentreLinesAndTheBodiesWithThePreviewOff) {
  aerodux::test::TempDir dir;
  const std::filesystem::path drawing = dir / "products.drw";
  WriteDrawing(drawing);
  const std::string on = (dir / "on.svg").string(), off = (dir / "off.svg").string();

  ASSERT_EQ(WriteRegistryStringCU("Software\\Mervik\\Aerodux", "Preview2D", ""), 1);
  std::string regens;
  for (int i = 0; i < 100; ++i) regens += "REGEN; ";
  const auto run = RunCadhost("OPEN " + drawing.string() + "; PLOT " + on + "; PREVIEWOBJECTS; " + regens +
                              "PREVIEWOBJECTS; PREVIEWLTYPES; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Nothing piles up in the preview database, which keeps its program linetypes.
  EXPECT_EQ(Count(run.output, "Preview objects 0"), 2u) << run.output;
  EXPECT_EQ(Count(run.output, "linetype AERODUX_"), 7u) << run.output;

  ASSERT_EQ(WriteRegistryStringCU("Software\\Mervik\\Aerodux", "Preview2D", "OFF"), 1);
  const auto bodies = RunCadhost("OPEN " + drawing.string() + "; PLOT " + off + "; QUIT");
  ASSERT_EQ(bodies.exitCode, 0) << bodies.output;
  ASSERT_EQ(WriteRegistryStringCU("Software\\Mervik\\Aerodux", "Preview2D", ""), 1);

  for (const std::string& svg : {on, off}) {
    ASSERT_TRUE(std::filesystem::exists(svg)) << run.output << bodies.output;
    if (std::filesystem::exists(kRsvg)) {
      const auto converted = RunProcess(kRsvg, {svg, "-o", svg + ".png"});
      EXPECT_EQ(converted.exitCode, 0) << svg << converted.output;
    }
  }
  const std::string plan = ReadFileBytes(on), edges = ReadFileBytes(off);
  // The straight's centre line is dashed ("AERODUX_CENTERLINE", which the drawing has).
  // The bend and the tee build no body yet: they draw their line model in every view.
  EXPECT_GE(Count(plan, "stroke-dasharray"), 1u) << plan;
  // Pixels: the dashed centre line of the straight (1500 long) shows, and the plan is
  // empty 55 units beside it, where the body of the preview-off plot shows the edges of
  // its facets (at 38 and 71 units from the axis).
  if (std::filesystem::exists(kRsvg)) {
    const size_t line = plan.find("<polyline points=\"");
    ASSERT_NE(line, std::string::npos);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(plan.c_str() + line, "<polyline points=\"%lf,%lf %lf,%lf", &x1, &y1, &x2, &y2), 4);
    ASSERT_NEAR(y1, y2, 1e-9);
    const double perUnit = std::fabs(x2 - x1) / 1500;
    const int middle = static_cast<int>((x1 + x2) / 2), axis = static_cast<int>(y1),
              beside = static_cast<int>(y1 - 55 * perUnit);
    const std::vector<int> planPixels = Darkness(on + ".png", {{middle, axis}, {middle, beside}});
    const std::vector<int> edgePixels = Darkness(off + ".png", {{middle, beside}});
    ASSERT_EQ(planPixels.size(), 2u);
    ASSERT_EQ(edgePixels.size(), 1u);
    EXPECT_LT(planPixels[0], 400);
    EXPECT_GT(planPixels[1], 700);
    EXPECT_LT(edgePixels[0], 400);
  }
  // With the preview off the bodies draw their edges, facets and all, and nothing dashed.
  EXPECT_EQ(Count(edges, "stroke-dasharray"), 0u) << edges;
  EXPECT_GT(Count(edges, "<polyline") + Count(edges, "<polygon"), Count(plan, "<polyline") + Count(plan, "<polygon"));
}

}  // namespace
