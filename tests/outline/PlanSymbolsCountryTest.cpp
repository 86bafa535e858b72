// The country variants of the plan symbols, each run in a child process of that country:
// the three-country fire-damper cross and silencer ticks, the riser symbols by country
// and section line, and Norway's marks of removed products.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "settings/MvAcMain.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectSilencer.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvSystemClass.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace {

struct Entity {
  std::wstring type;  // "line", "polyline", "hatch"
  std::vector<AcGePoint3d> points;
  std::wstring linetype;
};

// The entities of the block record, in its order.
std::vector<Entity> InBlock(AcDbDatabase& db, const wchar_t* block) {
  std::vector<Entity> found;
  outline_test::ForEachEntity(
      db,
      [&](AcDbEntity* entity) {
        Entity e{L"other", {}, entity->linetype()};
        if (auto* line = AcDbLine::cast(entity)) {
          e.type = L"line";
          e.points = {line->startPoint(), line->endPoint()};
        } else if (auto* pline = AcDbPolyline::cast(entity)) {
          e.type = L"polyline";
          for (unsigned i = 0; i < pline->numVerts(); ++i) {
            AcGePoint3d p;
            pline->getPointAt(i, p);
            e.points.push_back(p);
          }
        } else if (auto* hatch = AcDbHatch::cast(entity)) {
          e.type = hatch->isSolidFill() ? L"solid" : L"hatch";
        }
        found.push_back(e);
      },
      block);
  return found;
}

// The plan symbols (or, with risers, the riser pass) of the products into a block of a
// drawing (not its model space, which a fence selection reads while the pass writes).
struct Pass {
  static constexpr const wchar_t* kBlock = L"Outline";
  Pass() : outline(aerodux::test::AddBlockRecord(db, kBlock)), creator(&db, "Outline", &MvAcMain::workspace, true) {
    outline_test::RegisterClasses();
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    MvAcMain::ProjSettings().value91 = 50;
  }
  std::vector<Entity> Symbols() {
    creator.OpenOutput();
    creator.DrawPlanSymbols(&table, true, false);
    creator.CloseOutput();
    return InBlock(db, kBlock);
  }
  std::vector<Entity> Risers(AcDbObjectId sectionLine) {
    creator.OpenOutput();
    creator.DrawStraightAndTeeSymbols(&table, false, sectionLine);
    creator.CloseOutput();
    return InBlock(db, kBlock);
  }
  AcDbDatabase db;
  AcDbObjectId outline;
  MvProductTable table;
  MvAcPlaneProjectionCreator creator;
};

VRectSilencer* Silencer(double length) { return new VRectSilencer(300, 600, length, 50, 100); }

VRectStraight* Riser(int systemClass) {
  auto* riser = new VRectStraight(200, 400, 3000);
  riser->systemClass = systemClass;
  riser->situation = MvSituation({1000, 2000, 1500}, {0, 0, 1}, {0, 1, 0});
  return riser;
}

void Near(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
}

}  // namespace

TEST(PlanSymbolsCountry, VariantsByCountry) {
  for (const char* country : {"DE", "SE", "BG", "NO"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry("PlanSymbolsInCountry", country, &output)) << country << "\n" << output;
  }
}

TEST(PlanSymbolsInCountry, DISABLED_DE) {
  {
    Pass pass;
    pass.table.AddProduct(new VCircFireDamper(200, 300));
    const std::vector<Entity> e = pass.Symbols();
    ASSERT_EQ(e.size(), 3u);
    // e = (200 + 100) / 2 = 150, g = 12.5.
    Near(e[0].points[0], -150, 12.5 - 150);
    Near(e[0].points[1], 150 - 12.5, 150);
    Near(e[1].points[0], 12.5 - 150, -150);
    Near(e[1].points[1], 150, 150 - 12.5);
  }
  {
    Pass pass;
    pass.table.AddProduct(Silencer(1200));
    const std::vector<Entity> e = pass.Symbols();
    ASSERT_EQ(e.size(), 5u) << "five ticks in DE, RO and BG";
  }
  {
    // Without a section line: the four hidden lines of the zig-zag after the outline.
    Pass pass;
    pass.table.AddProduct(Riser(MvDef::eSupply));
    const std::vector<Entity> e = pass.Risers(AcDbObjectId::kNull);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].type, L"polyline");
    for (size_t i = 1; i < 5; ++i) {
      EXPECT_EQ(e[i].type, L"line");
      EXPECT_EQ(e[i].linetype, L"AERODUX_HIDDEN");
    }
  }
  {
    // Crossed by the section line (a fence through the riser's own entity, here a line
    // standing for it): the zig-zag outline filled.
    Pass pass;
    acdbHostApplicationServices()->setWorkingDatabase(&pass.db);
    const AcDbObjectId stand = aerodux::test::Append(pass.db, new AcDbLine({800, 2000, 0}, {1200, 2000, 0}));
    auto* section = new AcDbPolyline(2);
    section->addVertexAt(0, AcGePoint2d(1000, 1000));
    section->addVertexAt(1, AcGePoint2d(1000, 3000));
    const AcDbObjectId line = aerodux::test::Append(pass.db, section);
    VRectStraight* riser = Riser(MvDef::eSupply);
    const std::wstring standHandle = stand.handle().text();
    riser->handle.text = std::string(standHandle.begin(), standHandle.end());
    pass.table.AddProduct(riser);
    std::vector<Entity> e = pass.Risers(line);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].type, L"polyline");
    EXPECT_EQ(e[1].type, L"polyline");
    EXPECT_EQ(e[1].points.size(), 4u);
    EXPECT_EQ(e[2].type, L"solid");
  }
}

TEST(PlanSymbolsInCountry, DISABLED_SE) {
  {
    Pass pass;
    pass.table.AddProduct(Silencer(1200));
    EXPECT_EQ(pass.Symbols().size(), 3u);
  }
  for (int systemClass : {MvDef::eSupply, MvDef::eExhaust}) {
    Pass pass;
    pass.table.AddProduct(Riser(systemClass));
    const std::vector<Entity> e = pass.Risers(AcDbObjectId::kNull);
    ASSERT_EQ(e.size(), systemClass == MvDef::eSupply ? 3u : 2u);
    EXPECT_EQ(e[1].type, L"line");
  }
}

TEST(PlanSymbolsInCountry, DISABLED_BG) {
  Pass pass;
  pass.table.AddProduct(Silencer(1200));
  const std::vector<Entity> e = pass.Symbols();
  ASSERT_EQ(e.size(), 5u);
  // At len·k/6 − len/2, alternating from the +y and the −y edge of the 600 wide duct.
  for (int k = 1; k <= 5; ++k) {
    const double x = 1200.0 * k / 6 - 600;
    const double sign = k % 2 == 1 ? 1 : -1;
    Near(e[k - 1].points[0], x, sign * 300);
    Near(e[k - 1].points[1], x, -sign * 100);
  }
}

TEST(PlanSymbolsInCountry, DISABLED_NO) {
  // sp = 10 × S = 500: marks at sp and 2 sp of a 3 sp straight, at sp of a 2.5 sp or a
  // 2 sp one, at the centre of a shorter or a much longer one.
  struct Case {
    double length;
    std::vector<double> marks;  // x of the mark centres from the start
  };
  for (const Case& c : {Case{1500, {500, 1000}}, Case{1250, {500}}, Case{1000, {500}}, Case{900, {450}},
                        Case{600000, {300000}}}) {
    Pass pass;
    auto* duct = new VCircStraight(200, c.length);
    duct->designStatus = 1;
    duct->situation.origin = AcGePoint3d(c.length / 2, 0, 0);
    pass.table.AddProduct(duct);
    std::vector<Entity> e = pass.Symbols();
    ASSERT_EQ(e.size(), 2 * c.marks.size()) << c.length;
    for (size_t i = 0; i < c.marks.size(); ++i) {
      Near(e[2 * i].points[0], c.marks[i] - 50, -50);
      Near(e[2 * i].points[1], c.marks[i] + 50, 50);
      Near(e[2 * i + 1].points[0], c.marks[i] - 50, 50);
    }
  }
}
