// The outline block through cadhost: a plan of a single-line duct crossing under a wider
// one is made here into a block, referenced in model space and saved; cadhost saves it
// again, writes DXF (audited with ezdxf) and plots it, and the plot shows the gap that
// the lower duct's line leaves under the upper duct.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbHostApplicationServices.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "PlotSamples.h"
#include "SingleLineVentilation.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::RunProcess;

constexpr const wchar_t* kTarget = L"PLAN";

// Counts of the block's entities by class name.
std::map<std::wstring, int> Content(AcDbDatabase& db) {
  std::map<std::wstring, int> kinds;
  outline_test::ForEachEntity(db, [&](AcDbEntity* entity) { ++kinds[entity->isA()->name()]; }, kTarget);
  return kinds;
}

// The two straights 3000 long crossing at the origin: the lower (Ø125, drawn as a single
// line while small ventilation ducts are) along x at height 0, the
// upper (Ø400) along y at height 800. Their plan becomes the block "PLAN", referenced at
// the origin of model space, where the products' entities are erased.
std::map<std::wstring, int> WritePlan(const std::filesystem::path& file) {
  outline_test::RegisterEntityClasses();
  AcDbDatabase db;
  db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  db.setLtscale(50);
  auto* lower = new VCircStraight(125, 3000);
  auto* upper = new VCircStraight(400, 3000);
  upper->situation = MvSituation(AcGePoint3d(0, 0, 800), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis);
  MvProductTable table;
  std::vector<AcDbObjectId> entities;
  for (VCircStraight* straight : {lower, upper}) {
    EXPECT_TRUE(straight->SetDiscipline("Ventilation"));
    entities.push_back(aerodux::test::AppendProduct(db, straight));
    MvAcEntity* entity = OpenMvAcEntity(entities.back(), AcDb::kForRead);
    table.AddProduct(dynamic_cast<MvProduct*>(entity->GetProduct()->Clone()));
    entity->close();
  }
  const AcDbObjectId plan = aerodux::test::AddBlockRecord(db, kTarget);
  {
    outline_test::SingleLineVentilation singleLines;
    MvAcPlaneProjectionCreator creator(&db, "PLAN", &MvAcMain::workspace, true);
    MvPlaneProjectionSettings settings;
    creator.CreateOutlineBlock(&table, &settings, nullptr, AcDbObjectId::kNull);
  }

  for (const AcDbObjectId& id : entities) {
    AcDbObject* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite, false), Acad::eOk);
    entity->erase();
    entity->close();
  }
  aerodux::test::Append(db, new AcDbBlockReference(AcGePoint3d(0, 0, 0), plan));
  EXPECT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);
  const std::map<std::wstring, int> content = Content(db);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return content;
}

aerodux::test::ProcessResult RunCadhost(const std::string& commands) {
  return RunProcess(aerodux::test::BinPath("cadhost"), {"--install", AERODUX_DATA_DIR, "-c", commands});
}

TEST(OutlineBlockInCadhost, TheSavedBlockKeepsItsContentAuditsCleanAndPlotsTheGapUnderTheCrossing) {
  aerodux::test::TempDir dir;
  const std::filesystem::path made = dir / "made.drw", saved = dir / "saved.drw", dxf = dir / "plan.dxf";
  const std::string svg = (dir / "plan.svg").string();
  const std::map<std::wstring, int> content = WritePlan(made);
  // The lower duct's single line in two pieces, the upper duct's outline and both centre
  // lines at least.
  int lines = 0;
  for (const auto& [kind, count] : content) lines += kind == L"AcDbPolyline" || kind == L"AcDbLine" ? count : 0;
  ASSERT_GE(lines, 4);

  const auto first = RunCadhost("OPEN " + made.string() + "; SAVE " + saved.string() + "; QUIT");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const auto second =
      RunCadhost("OPEN " + saved.string() + "; DXFOUT " + dxf.string() + "; PLOT " + svg + "; QUIT");
  ASSERT_EQ(second.exitCode, 0) << second.output;

  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(saved.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(Content(reopened), content);

  const auto audit = RunProcess("/usr/bin/python3",
                                {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", dxf.string()});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("inserts PLAN\n"), std::string::npos) << audit.output;

  ASSERT_TRUE(std::filesystem::exists(svg)) << second.output;
  if (!std::filesystem::exists(outline_test::kRsvg)) GTEST_SKIP() << "no rsvg-convert to sample the plot";
  const auto converted = RunProcess(outline_test::kRsvg, {svg, "-o", svg + ".png"});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;
  // The plan's extents, 3000 square about the origin, fill the 1000-pixel picture but
  // for its 20-pixel margins: 0.32 pixels a unit, the origin in the middle.
  const auto pixel = [](double x, double y) {
    return std::pair<int, int>(static_cast<int>(500 + 0.32 * x), static_cast<int>(500 - 0.32 * y));
  };
  // The gap is (50 + 200) to each side of the crossing: the lower line shows 300 and
  // 1000 out and not 225 out, between the gap's end and the upper duct's side at 200,
  // which shows.
  const std::vector<int> dark = outline_test::Darkness(
      svg + ".png", {pixel(-1000, 0), pixel(300, 0), pixel(-300, 0), pixel(200, -1000), pixel(-200, 1000)});
  const std::vector<int> light = outline_test::Darkness(svg + ".png", {pixel(225, 0), pixel(-225, 0)});
  ASSERT_EQ(dark.size(), 5u);
  ASSERT_EQ(light.size(), 2u);
  for (size_t i = 0; i < dark.size(); ++i) EXPECT_LT(dark[i], 400) << i;
  for (size_t i = 0; i < light.size(); ++i) EXPECT_GT(light[i], 700) << i;
}

}  // namespace
