// The footprint hatch pass: solid hatches of the products' plan footprints, read back
// from model space in the order the pass appended them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbHatch.h"
#include "settings/MvAcMain.h"
#include "joint/MvInsulation.h"
#include "modeler/Body.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvProjectSettings.h"
#include "support/TestSupport.h"

namespace {

// The plan extent of one loop.
struct Extent {
  // The bounds start inverted, so the first point sets both ends; an extent that never got a point
  // keeps 1e300 and fails ExpectExtent.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

// Values copied out of one hatch entity, so the tests can compare them after the database walk has
// ended.
struct Hatch {
  std::vector<std::vector<AcGePoint2d>> loops;
  bool solid = false;
  double elevation = 0;
  AcGeVector3d normal;
  Extent extent;  // of all loops
};

// Fixture with a fresh database, creator and product table for each test. Members are built in
// declaration order: install is set before db exists, and the creator, made in the constructor
// body from &db, is destroyed before db.
class FootprintHatches : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }
  FootprintHatches() : install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR)) {
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
  }

  // Centres a box on (x, 0, z); it reaches 150 along x, 100 along y and 50 along z to each side.
  // The returned pointer lets a test change the box after it is in the table, but before Run.
  OutlineTestBox* AddBox(double x, double z) {
    auto* box = new OutlineTestBox;
    box->situation.origin = AcGePoint3d(x, 0, z);
    table.AddProduct(box);
    return box;
  }

  // Draws between OpenOutput and CloseOutput, then walks the database's entities in order, so the
  // index of a result is its place in the drawing. Run itself erases nothing, so a test that calls
  // it twice counts on the first call leaving no hatch.
  std::vector<Hatch> Run(const std::map<MvProductId, MvProductId>* replaced) {
    creator->OpenOutput();
    creator->DrawFootprintHatches(&table, replaced, nullptr);
    creator->CloseOutput();
    std::vector<Hatch> found;
    outline_test::ForEachEntity(db, [&](AcDbEntity* entity) {
      const auto* hatch = AcDbHatch::cast(entity);
      if (hatch == nullptr) return;
      Hatch h;
      h.solid = hatch->isSolidFill();
      h.elevation = hatch->elevation();
      h.normal = hatch->normal();
      for (int i = 0; i < hatch->numLoops(); ++i) {
        Adesk::Int32 type = 0;
        AcGePoint2dArray points;
        AcGeDoubleArray bulges;
        // Bulges are fetched but not used: the extent comes from the vertices alone, which is
        // exact only for straight-edged loops.
        hatch->getLoopAt(i, type, points, bulges);
        std::vector<AcGePoint2d> loop;
        for (int k = 0; k < points.length(); ++k) {
          loop.push_back(points[k]);
          h.extent.minX = std::min(h.extent.minX, points[k].x);
          h.extent.minY = std::min(h.extent.minY, points[k].y);
          h.extent.maxX = std::max(h.extent.maxX, points[k].x);
          h.extent.maxY = std::max(h.extent.maxY, points[k].y);
        }
        h.loops.push_back(loop);
      }
      found.push_back(h);
    });
    return found;
  }

  aerodux::test::ScopedEnv install;
  AcDbDatabase db;
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  MvProductTable table;
};

void ExpectExtent(const Extent& e, double minX, double minY, double maxX, double maxY) {
  EXPECT_NEAR(e.minX, minX, 1e-6);
  EXPECT_NEAR(e.minY, minY, 1e-6);
  EXPECT_NEAR(e.maxX, maxX, 1e-6);
  EXPECT_NEAR(e.maxY, maxY, 1e-6);
}

TEST_F(FootprintHatches, LowerProductsAreHatchedFirstEqualHeightsInTableOrder) {
  AddBox(0, 500);     // highest z 550
  AddBox(100, 0);     // highest z 50
  AddBox(1000, 0);    // highest z 50, after the one before in the table
  const auto hatches = Run(nullptr);
  ASSERT_EQ(hatches.size(), 3u);
  // The box added first, at height 500, comes last; x 100 and x 1000 tie at 50 and keep their
  // table order. 100 - 150 = -50 and 100 + 150 = 250.
  ExpectExtent(hatches[0].extent, -50, -100, 250, 100);
  ExpectExtent(hatches[1].extent, 850, -100, 1150, 100);
  ExpectExtent(hatches[2].extent, -150, -100, 150, 100);
  for (const Hatch& h : hatches) {
    EXPECT_TRUE(h.solid);
    // The elevation is the same for the boxes at height 0 and at 500: the hatches lie just below
    // the plan plane, whatever the product's height.
    EXPECT_DOUBLE_EQ(h.elevation, -0.001);
    EXPECT_EQ(h.normal, AcGeVector3d::kZAxis);
    ASSERT_EQ(h.loops.size(), 1u);
    // A closed loop: its last point repeats its first.
    EXPECT_EQ(h.loops[0].front(), h.loops[0].back());
    EXPECT_EQ(h.loops[0].size(), 5u);
  }
}

TEST_F(FootprintHatches, InsulatedDuctIsHatchedToTheOutsideOfItsInsulation) {
  OutlineTestBox* box = AddBox(0, 0);
  box->insulation = std::make_unique<MvInsulation>();
  box->insulation->AddSingleLayerSegment(20, true, true);
  const auto hatches = Run(nullptr);
  ASSERT_EQ(hatches.size(), 1u);
  // The layer of 20 widens y from 100 to 120 on each side, while the ends in x stay at 150.
  ExpectExtent(hatches[0].extent, -150, -120, 150, 120);
}

TEST_F(FootprintHatches, SingleLineProductsGetNone) {
  auto* duct = new VCircStraight(100, 1000);
  table.AddProduct(duct);
  ASSERT_TRUE(duct->SetDiscipline("Ventilation"));
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  // A copy, not a reference, so the entry pushed next does not reach it and it can be assigned
  // back after the run.
  const auto saved = settings.disciplineDefaults;
  settings.disciplineDefaults.push_back({duct->GetDiscipline()->queryDiscipline(), "", 0, 0, 125});
  // Confirms that the duct counts as single-line under these settings; otherwise an empty result
  // would not show why the duct was passed over.
  ASSERT_TRUE(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(duct));
  const auto hatches = Run(nullptr);
  settings.disciplineDefaults = saved;
  EXPECT_TRUE(hatches.empty());
}

TEST_F(FootprintHatches, ShrunkProductsOnlyWhenAMapSaysTheyWereNotReplaced) {
  auto* replacedBox = new OutlineTestGenericBox;
  auto* keptBox = new OutlineTestGenericBox;
  keptBox->situation.origin = AcGePoint3d(1000, 0, 0);
  for (OutlineTestGenericBox* box : {replacedBox, keptBox}) {
    box->horizontalFlatRep = std::make_unique<MvFlatRepDefinition>();
    box->horizontalFlatRep->symbolName = "VALVE";
    ASSERT_TRUE(box->ShrinkTo2dReplacement(true));
    table.AddProduct(box);
  }
  // Without a map, shrunk products get no hatch at all.
  EXPECT_TRUE(Run(nullptr).empty());
  const std::map<MvProductId, MvProductId> replaced{{replacedBox->GetId(), replacedBox->GetId()}};
  // Were the two ids equal, the map would cover both boxes and the case would test nothing.
  ASSERT_EQ(replaced.count(keptBox->GetId()), 0u);
  const auto hatches = Run(&replaced);
  ASSERT_EQ(hatches.size(), 1u);
  // 1000 - 150 to 1000 + 150: the one hatch is that of keptBox, whose id is not a key of the map.
  ExpectExtent(hatches[0].extent, 850, -100, 1150, 100);
}

TEST_F(FootprintHatches, SeparatePartsAreLoopsOfOneHatch) {
  // A slab through the middle of the box cuts it in two.
  AModeler::Body slab = AModeler::Body::box(AModeler::Point3d(-20, -500, -500), AModeler::Vector3d(40, 1000, 1000));
  // The creator gets only a pointer, so the slab has to live until Run has returned. It spans x
  // -20 to 20 and reaches past the box in y and z.
  creator->cutBody = &slab;
  AddBox(0, 0);
  const auto hatches = Run(nullptr);
  ASSERT_EQ(hatches.size(), 1u);
  ASSERT_EQ(hatches[0].loops.size(), 2u);
  ExpectExtent(hatches[0].extent, -150, -100, 150, 100);
  // The outer extent is the same with or without the cut, so the left edge of each loop shows the
  // gap: -150 for one part and 20 for the other. Sorting keeps the test independent of the loop
  // order.
  std::vector<double> lefts;
  for (const auto& loop : hatches[0].loops) {
    double left = 1e300;
    for (const AcGePoint2d& p : loop) left = std::min(left, p.x);
    lefts.push_back(left);
  }
  std::sort(lefts.begin(), lefts.end());
  EXPECT_NEAR(lefts[0], -150, 1e-6);
  EXPECT_NEAR(lefts[1], 20, 1e-6);
}

TEST_F(FootprintHatches, FacesThatOverlapOnceFlattenedGiveOneLoopWithoutHoles) {
  // A slot into the box's side: its upward floor lies under the box's top, so both
  // faces are seen from above once the body is flat. Two loops there would let the
  // normal-style fill leave the floor's area empty.
  AModeler::Body slot = AModeler::Body::box(AModeler::Point3d(-100, -500, -20), AModeler::Vector3d(200, 500, 40));
  // The slot spans x -100 to 100, y -500 to 0 and z -20 to 20, so it enters from the side at y
  // -100 and stops at the middle. The material above it, z 20 to 50, stays whole, and so does the
  // plan outline.
  creator->cutBody = &slot;
  AddBox(0, 0);
  const auto hatches = Run(nullptr);
  ASSERT_EQ(hatches.size(), 1u);
  ASSERT_EQ(hatches[0].loops.size(), 1u);
  ExpectExtent(hatches[0].extent, -150, -100, 150, 100);
}

}  // namespace
