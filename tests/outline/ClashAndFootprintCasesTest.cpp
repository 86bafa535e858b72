// The clash outlines and footprint hatches of products that the passes treat apart: a
// saddle connected to the duct below it, a terminal under a duct, a shrunk generic
// product small enough to be drawn as a single line, and the plotted hatch of a body
// whose faces overlap once flattened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "arx/AcDbHatch.h"
#include "arx/AcGiRecordingViewport.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSvgPlot.h"
#include "settings/MvAcMain.h"
#include "filing/MvCircDim.h"
#include "modeler/Body.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "ClashOutlinesFixture.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "SingleLineVentilation.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircSaddle.h"
#include "products/terminal/VTerminal.h"
#include "support/TestSupport.h"

namespace {

using outline_test::InnerSideEnd;
using outline_test::Polyline;

// A terminal (to the class registry) drawn as a box 1000 long along x, 200 wide and 100
// high, grown by the size offset.
class TerminalBox : public VTerminal {
 public:
  bool Draw(MvAcisModeler* modeler) override {
    const double g = modeler->sizeOffset;
    modeler->MakeCenteredBox(100 + g, 200 + g, 1000, AcGeMatrix3d::kIdentity);
    return true;
  }
};

// A generic box of a circular size small enough for a single line.
class SmallGenericBox : public OutlineTestGenericBox {
 public:
  MvDimension* GetDimension() override { return &size; }
  MvCircDim size{100};
};

class OutlinePassCases : public outline_test::ClashOutlinesFixture {
 protected:
  static void Connect(MvProduct* from, MvProduct* to) {
    auto* connection = new MvProductConnection;
    connection->otherProductId = to->GetId();
    from->connections.Append(connection);
  }
};

// A saddle standing up from z 500 over the duct's side: its branch of 200 covers the
// middle of that side in plan. Connected to it, the duct is not concealed by it; unconnected, it is.
TEST_F(OutlinePassCases, ASaddleConnectedToTheDuctDoesNotConcealIt) {
  for (bool connected : {false, true}) {
    table.Clear(true);
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    OutlineTestBox* duct = AddBox(0, false);
    auto* saddle = new VCircSaddle;
    saddle->SetData({{"diameter", 400}, {"diameter3", 200}, {"length3", 300}});
    saddle->situation = MvSituation(AcGePoint3d(0, 100, 500), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
    table.AddProduct(saddle);
    if (connected) Connect(duct, saddle);
    Run(true);
    EXPECT_EQ(creator->coveredProducts.count(duct), connected ? 0u : 1u) << connected;
    EXPECT_EQ(creator->coveredProducts.count(saddle), 0u) << connected;
  }
}

// A product whose body the modeler refuses (a saddle without a branch length) gets no
// item, and one whose grown body it refuses conceals with its plain body; the others
// are projected.
TEST_F(OutlinePassCases, BodiesTheModelerRefusesAreFailedBuilds) {
  AddBox(0, false);
  auto* refused = new VCircSaddle;
  refused->SetData({{"diameter", 400}, {"diameter3", 200}, {"length3", 0}});
  refused->situation.origin = AcGePoint3d(0, 0, 500);
  table.AddProduct(refused);
  auto* throwing = new OutlineTestThrowingBox;
  throwing->situation = MvSituation(AcGePoint3d(0, 0, 500), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  throwing->length = 1000;
  table.AddProduct(throwing);
  creator->clearance = 10;
  EXPECT_NEAR(InnerSideEnd(Run(false)), 100, 1e-6);
}

// Without the covered flag and with a clearance, an ordinary product's lines stop the
// clearance short of the duct over it (its grown body); a terminal's stop at the duct's
// plain body.
TEST_F(OutlinePassCases, OnlyPlainBodiesConcealATerminal) {
  auto* terminal = new TerminalBox;
  table.AddProduct(terminal);
  AddBox(500, true);
  creator->clearance = 10;
  ASSERT_NE(VTerminal::Cast(terminal), nullptr);
  EXPECT_NEAR(InnerSideEnd(Run(false)), 100, 1e-6);
}

// A shrunk generic product that was not replaced by a symbol is projected and hatched
// although it is small enough to be drawn as a single line; drawn as a single line and
// not shrunk, it gets neither.
TEST_F(OutlinePassCases, AShrunkSingleLineGenericProductIsProjectedAndHatched) {
  const aerodux::test::ScopedEnv install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR));
  const outline_test::SingleLineVentilation singleLines;
  for (bool shrunk : {false, true}) {
    table.Clear(true);
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    auto* box = new SmallGenericBox;
    box->horizontalFlatRep = std::make_unique<MvFlatRepDefinition>();
    box->horizontalFlatRep->symbolName = "VALVE";
    table.AddProduct(box);
    ASSERT_TRUE(box->SetDiscipline("Ventilation"));
    if (shrunk) {
      ASSERT_TRUE(box->ShrinkTo2dReplacement(true));
    }
    ASSERT_TRUE(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(box));
    ASSERT_EQ(box->ShrunkFor2dReplacement(), shrunk);

    AcDbDatabase projected;
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&projected, "*Model_Space", &MvAcMain::workspace, true);
    creator->OpenOutput();
    creator->ProjectClashOutlines(&table, true, replaced, true);
    creator->CloseOutput();
    const auto polylines = outline_test::ModelSpacePolylines(projected);
    EXPECT_EQ(polylines.empty(), !shrunk) << shrunk;
    for (const Polyline& p : polylines) {
      for (const AcGePoint2d& v : p.vertices) {
        EXPECT_LE(std::abs(v.x), 150 + 1e-6);
        EXPECT_LE(std::abs(v.y), 100 + 1e-6);
      }
    }

    AcDbDatabase hatched;
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&hatched, "*Model_Space", &MvAcMain::workspace, true);
    creator->OpenOutput();
    creator->DrawFootprintHatches(&table, &replaced, nullptr);
    creator->CloseOutput();
    int hatches = 0;
    outline_test::ForEachEntity(hatched, [&](AcDbEntity* entity) { hatches += AcDbHatch::cast(entity) != nullptr; });
    EXPECT_EQ(hatches, shrunk ? 1 : 0) << shrunk;
  }
}

// The footprint of a box with a slot into its side: the slot's floor lies under the
// box's top once flattened. Plotted, the hatch covers the floor's area too (two loops
// there would leave it empty under the even-odd fill) and nothing beside the box.
TEST_F(OutlinePassCases, APlottedFootprintOfOverlappingFacesHasNoHoles) {
  if (!std::filesystem::exists("/usr/bin/rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) missing";
  AModeler::Body slot = AModeler::Body::box(AModeler::Point3d(-100, -500, -20), AModeler::Vector3d(200, 500, 40));
  creator->cutBody = &slot;
  table.AddProduct(new OutlineTestBox);
  creator->OpenOutput();
  creator->DrawFootprintHatches(&table, nullptr, nullptr);
  creator->CloseOutput();

  AcGiGeometryRecorder recorder;
  const AcGiRecordingViewport plan;
  AcGiRegeneration::regenerate(&db, plan, recorder);
  aerodux::test::TempDir dir;
  const std::string svg = (dir / "footprint.svg").string(), png = (dir / "footprint.png").string();
  ASSERT_TRUE(AcGiSvgPlot::Write(svg, recorder, plan));
  const aerodux::test::ProcessResult converted = aerodux::test::RunProcess("/usr/bin/rsvg-convert", {svg, "-o", png});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;
  // The footprint (−150…150 × −100…100) fills the canvas's 960 inner pixels across its
  // 300 units: 3.2 a unit about the centre (500, 500).
  const auto pixel = [](double x, double y) {
    return std::to_string(static_cast<int>(500 + x * 3.2)) + "," + std::to_string(static_cast<int>(500 - y * 3.2));
  };
  const std::string sampler = std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py";
  const aerodux::test::ProcessResult sampled = aerodux::test::RunProcess(
      "/usr/bin/python3", {sampler, png, pixel(0, -50), pixel(-125, -50), pixel(0, 50), pixel(0, 130)});
  ASSERT_EQ(sampled.exitCode, 0) << sampled.output;
  std::istringstream in(sampled.output);
  int r = 0, g = 0, b = 0;
  for (const char* where : {"over the slot's floor", "beside the slot", "over the top"}) {
    ASSERT_TRUE(in >> r >> g >> b);
    EXPECT_LT(r + g + b, 3 * 255 - 30) << where << ": " << r << " " << g << " " << b;
  }
  ASSERT_TRUE(in >> r >> g >> b);
  EXPECT_EQ(r + g + b, 3 * 255) << "beside the box";
}

}  // namespace
