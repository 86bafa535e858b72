// The frame of the class dispatch: products that draw themselves, the pipe excess, the
// visitor of circular straights and socket connectors, and the order of class tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyDispatch.h"
#include "dataproduct/MvTubeSettings.h"
#include "settings/MvAcMain.h"
#include "joint/MvInsulation.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircCAVDamper.h"
#include "products/circular/VCircExcTee.h"
#include "products/circular/VCircFlexSilencer.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircMeasureStraight.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircSocketConnector.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "products/terminal/VGrillRect.h"
#include "settings/MvContextSystem.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvPipeSeries.h"
#include "settings/MvProjectSettings.h"
#include "support/TestSupport.h"

// Tests how MvAcisModeler::MakeBodyByClass chooses the builder of a product's body, and what
// offsets reach that builder. The classes declared here put a test class below a real one in the
// registry, so that a row of MvBodyDispatch must be found through the ancestors. The first fixture
// registers them and covers the table, the refusals and the insulation passes of straights. The
// second derives from it, writes pipe series files and points the global project settings at them,
// so that the excess of the outer over the nominal diameter reaches the drawn sizes. Since those
// settings are shared by the whole process, it saves them before a test and puts them back
// afterwards.
BODY_TEST_CLASS(BodyTestExcTee, VCircExcTee)
BODY_TEST_CLASS(BodyTestCAVDamper, VCircCAVDamper)
BODY_TEST_CLASS(BodyTestFlexSilencer, VCircFlexSilencer)
BODY_TEST_CLASS(BodyTestInsulationStop, VCircInsulationStop)
BODY_TEST_CLASS(BodyTestSharpEasyBend, VFlatOvalSharpEasyBend)
BODY_TEST_CLASS(BodyTestGrille, VGrillRect)
BODY_TEST_CLASS(BodyTestMeasureStraight, VCircMeasureStraight)

MV_DEFINE_CLASS(BodyTestExcTee, "BodyTestExcTee", "VCircExcTee")
MV_DEFINE_CLASS(BodyTestCAVDamper, "BodyTestCAVDamper", "VCircCAVDamper")
MV_DEFINE_CLASS(BodyTestFlexSilencer, "BodyTestFlexSilencer", "VCircFlexSilencer")
MV_DEFINE_CLASS(BodyTestInsulationStop, "BodyTestInsulationStop", "VCircInsulationStop")
MV_DEFINE_CLASS(BodyTestSharpEasyBend, "BodyTestSharpEasyBend", "VFlatOvalSharpEasyBend")
MV_DEFINE_CLASS(BodyTestGrille, "BodyTestGrille", "VGrillRect")
MV_DEFINE_CLASS(BodyTestMeasureStraight, "BodyTestMeasureStraight", "VCircMeasureStraight")

namespace {

using AModeler::Point3d;
using body_test::ExtentsOf;
using body_test::PrismVolume;
using body_test::Undrawn;
// Products of these classes in the registry's eyes, with a parameter list of the test's.
using Straight = body_test::BodyTestBehaviour<VCircStraight>;
using SocketConnector = body_test::BodyTestBehaviour<VCircSocketConnector>;
using MeasureStraight = body_test::BodyTestBehaviour<VCircMeasureStraight>;

// GoogleTest makes a new fixture object for each test, so every test starts with its own modeler:
// resolution 8, both offsets 0 and no body. The prism formulas below count on the 8 facets.
class MvBodyDispatchTest : public ::testing::Test {
 protected:
  // Runs once per suite, and PipeExcessTest inherits it, so these registrations are repeated when
  // both suites run in one process. The hierarchy is built last, after the classes of this file
  // are registered under the parents that MV_DEFINE_CLASS names.
  static void SetUpTestSuite() {
    body_test::RegisterClasses();
    BodyTestExcTee::ClassInit();
    BodyTestCAVDamper::ClassInit();
    BodyTestFlexSilencer::ClassInit();
    BodyTestInsulationStop::ClassInit();
    BodyTestSharpEasyBend::ClassInit();
    BodyTestGrille::ClassInit();
    BodyTestMeasureStraight::ClassInit();
    MvObjectClass::BuildHierarchy();
  }

  MvAcisModeler modeler;
};

TEST_F(MvBodyDispatchTest, TheTableHoldsThirtySixPositionsInOrder) {
  std::set<int> positions;
  std::set<const MvObjectClass*> kinds;
  int last = 0;
  for (const MvBodyDispatchRow& row : MvBodyDispatch::Rows()) {
    // Equal neighbours are allowed because several classes can share a position: VCircReducer and
    // VCircInsulationStop both stand at 19. Only a step backwards fails.
    EXPECT_GE(row.position, last);
    last = row.position;
    positions.insert(row.position);
    // Fatal, because the next check calls GetName on the result.
    ASSERT_NE(row.kind(), nullptr) << row.position;
    // A class may have one row only: as the first match is taken, a second row of the same class
    // could not be reached.
    EXPECT_TRUE(kinds.insert(row.kind()).second) << row.kind()->GetName() << " twice";
  }
  // Together the three checks rule out gaps: kPositions different integers whose smallest is 1 and
  // largest is kPositions must be all the numbers from 1 to kPositions.
  EXPECT_EQ(positions.size(), static_cast<std::size_t>(MvBodyDispatch::kPositions));
  EXPECT_EQ(*positions.begin(), 1);
  EXPECT_EQ(*positions.rbegin(), MvBodyDispatch::kPositions);
}

// A class with a row of its own must get it even if its base has one too, so VCircExcTee takes 2
// and not the 3 of VCircTee. A class without one inherits: VCircMeasureBend lands on the row of
// VCircBend at 11. When adding a row for a subclass, place it before the row of its base and
// extend the cases here.
TEST_F(MvBodyDispatchTest, AClassTakesTheFirstRowOfItselfOrItsNearestAncestor) {
  // Class -> position and the class of the row taken (empty: no row, no body).
  const struct {
    const char* name;
    int position;
    const char* row;
  } cases[] = {
      {"VCircExcTee", 2, "VCircExcTee"},
      {"BodyTestExcTee", 2, "VCircExcTee"},  // below the subclass, before its base's row
      {"VCircTee", 3, "VCircTee"},
      {"VCircSharpBend", 10, "VCircSharpBend"},
      {"VCircMeasureBend", 11, "VCircBend"},
      {"VCircCleanYBend", 12, "VCircCleanYBend"},
      {"VCircExcSaddle", 14, "VCircExcSaddle"},
      {"VCircDiffusorMountingFrame", 19, "VCircReducer"},
      {"VCircInsulationStop", 19, "VCircInsulationStop"},
      {"BodyTestInsulationStop", 19, "VCircInsulationStop"},
      {"VCircSlidingGate", 26, "VCircSlidingGate"},
      {"VCircFireDamper", 27, "VCircFireDamper"},
      {"VCircCAVDamper", 28, "VCircDamper"},
      {"BodyTestCAVDamper", 28, "VCircDamper"},
      {"VCircShutoffDamper", 28, "VCircDamper"},
      {"VCircMeasureUnitDamper", 28, "VCircDamper"},
      {"VRectSharpBend", 32, "VRectSharpBend"},
      {"VRectLouvreDamper", 32, "VRectDamper"},
      {"VRectCircRoofTrans", 32, "VRectCircRoofTrans"},
      {"VCircRoofTransition", 32, "VCircRoofTransition"},
      {"VCircSimpleTerminal", 32, "VCircSimpleTerminal"},
      {"BodyTestPlenum", 32, "VPlenumChamber"},
      {"BodyTestRectBranch", 32, "VRectBranch"},
      {"BodyTestFireDamper", 32, "VRectFireDamper"},
      {"VGrillRect", 33, "VTerminal"},
      {"BodyTestGrille", 33, "VTerminal"},
      {"BodyTestTerminal", 33, "VTerminal"},
      {"VEccSuctionHead", 33, "VTerminal"},
      {"VCircFlexSilencer", 34, "VCircFlexSilencer"},  // registered below VProduct
      {"BodyTestFlexSilencer", 34, "VCircFlexSilencer"},
      {"VCircFlexReducer", 34, "VCircFlex2"},
      {"VTelescopeWallDuctU", 34, "VTelescopeWallDuct"},
      {"VRectFlatOvalBellmouthTap", 34, "VRectFlatOvalBellmouthTap"},
      {"VFlatOvalSharpEasyBend", 35, "VFlatOvalSharpBend"},
      {"BodyTestSharpEasyBend", 35, "VFlatOvalSharpBend"},
      {"VFlatOvalBullheadCircTee", 35, "VFlatOvalBullheadCircTee"},
      {"VFlatOvalEccReducer", 35, "VFlatOvalReducer"},
      {"VSuctionHead", 36, "VSuctionHead"},
      {"VFlatOvalBootTap", 36, "VFlatOvalBootTap"},
      {"VCircStraight", 0, ""},  // the visitor's
      {"VCircMeasureStraight", 0, ""},
      {"BodyTestMeasureStraight", 0, ""},
      {"VCircMeasureUnit", 0, ""},
      {"VFlatOvalSaddle", 0, ""},
      {"VGenericTerminal", 0, ""},
      {"VGenericComponent", 0, ""},
      {"VRectBox", 0, ""},
      {"VStartSymbol", 0, ""},
      {"VFlowMeter", 0, ""},
      {"BodyTestProduct", 0, ""},
  };
  for (const auto& c : cases) {
    MvObjectClass* cls = MvObjectClass::Get(c.name);
    ASSERT_NE(cls, nullptr) << c.name;
    // The object comes from the registry's own factory and the test owns it. This also checks that
    // each listed class can be instantiated by name.
    std::unique_ptr<MvObject> object(cls->CreateMvObject());
    const auto* product = dynamic_cast<const MvProduct*>(object.get());
    ASSERT_NE(product, nullptr) << c.name;
    const MvBodyDispatchRow* row = MvBodyDispatch::Find(*product);
    // Position 0 and the empty name stand for a null result of Find; real positions start at 1, so
    // the two cannot be confused.
    EXPECT_EQ(row ? row->position : 0, c.position) << c.name;
    EXPECT_EQ(row ? row->kind()->GetName() : std::string(), c.row) << c.name;
  }
}

// Draw is asked before the parameter list matters: the values 20 and 500 play no part in the
// expected volume. The offset of 5 turns the 100 × 200 section into 105 × 205, while the length
// stays 300.
TEST_F(MvBodyDispatchTest, AProductThatDrawsItselfIsTakenAtOnce) {
  BodyTestProduct product;
  product.params = {20, 500};
  modeler.sizeOffset = 5;
  ASSERT_TRUE(modeler.MakeBodyByClass(&product, true, false, false));
  // Exactly one pass is expected, so a second call of Draw within one build would fail here as
  // well.
  EXPECT_EQ(product.passes, (std::vector<std::pair<double, double>>{{5, 0}}));
  EXPECT_EQ(modeler.sizeOffset, 5);  // no excess looked up
  EXPECT_NEAR(modeler.GetBody().volume(), 105 * 205 * 300, 1e-6);
}

TEST_F(MvBodyDispatchTest, NoMatchingClassGivesNoBody) {
  BodyTestProduct product;
  product.drawsItself = false;
  // Gives the modeler a body first, so that the null body below shows that the failed call cleared
  // it and not merely that nothing was ever built.
  modeler.MakeCenteredBox(1, 1, 1, AcGeMatrix3d::kIdentity);
  EXPECT_FALSE(modeler.MakeBodyByClass(&product, true, false, false));
  EXPECT_TRUE(modeler.GetBody().isNull());
  EXPECT_FALSE(modeler.MakeBodyByClass(nullptr, true, false, false));
}

// Straights and connectors need exactly two parameters, so three and one are both refused. The
// measuring straight has two and still fails, which shows that deriving from VCircStraight is not
// enough to be built as one.
TEST_F(MvBodyDispatchTest, AWrongParameterCountGivesNoBody) {
  auto straight = Undrawn<Straight>({200, 1000, 3});
  auto connector = Undrawn<SocketConnector>({200});
  auto measure = Undrawn<MeasureStraight>({200, 1000});  // not visited, and no row of its own
  for (MvProduct* product : {static_cast<MvProduct*>(straight.get()), static_cast<MvProduct*>(connector.get()),
                             static_cast<MvProduct*>(measure.get())}) {
    // Built anew for each product, since the previous refusal has already emptied the modeler.
    modeler.MakeCenteredBox(1, 1, 1, AcGeMatrix3d::kIdentity);
    EXPECT_FALSE(modeler.MakeBodyByClass(product, true, false, false));
    EXPECT_TRUE(modeler.GetBody().isNull());
  }
}

TEST_F(MvBodyDispatchTest, StraightsAndConnectorsGrowByTheSizeOffset) {
  auto straight = Undrawn<Straight>({200, 1000});
  auto connector = Undrawn<SocketConnector>({200, 1000});
  for (MvProduct* product : {static_cast<MvProduct*>(straight.get()), static_cast<MvProduct*>(connector.get())}) {
    // Set again in each round so that no round depends on what the build before it left in the
    // offset.
    modeler.sizeOffset = 10;
    ASSERT_TRUE(modeler.MakeBodyByClass(product, true, false, false));
    const body_test::Extents e = ExtentsOf(modeler.GetBody());
    // The size offset is added to the diameter, not the radius: (200 + 10) / 2 = 105. The rings
    // start with a vertex at +Y, so the largest y is the full radius despite the facets.
    EXPECT_NEAR(e.max.y, 105, 1e-9);
    // The length takes no offset. Each end is 0.0001 short of 1000 / 2 = 500.
    EXPECT_NEAR(e.max.x, 499.9999, 1e-9);
  }
  // An insulation pass without an insulation object is the grown straight too.
  modeler.sizeOffset = 10;
  ASSERT_TRUE(modeler.MakeBodyByClass(straight.get(), true, true, false));
  EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.y, 105, 1e-9);
}

// A straight of diameter 200 and length 1000 insulated in two segments: 30 outside and
// 10 inside over its first 400, 50 outside and 20 inside over the rest.
std::unique_ptr<Straight> InsulatedStraight() {
  // The caller owns the straight and may change its segments before building. The stretches are
  // measured from one end of the duct, so 0 to 1000 covers it exactly.
  auto straight = Undrawn<Straight>({200, 1000});
  straight->insulation = std::make_unique<MvInsulation>();
  for (const auto& [start, end, external, internal] :
       {std::tuple{0.0, 400.0, 30.0, 10.0}, std::tuple{400.0, 1000.0, 50.0, 20.0}}) {
    // The reference is used only within this round; the next emplace_back may move the segments
    // and leave it dangling.
    MvInsulationSegment& segment = straight->insulation->segments.emplace_back();
    // The flag puts the layer outside (true) or inside (false) the duct wall.
    segment.AddLayer(external, true, "");
    segment.AddLayer(internal, false, "");
    segment.start = start;
    segment.end = end;
  }
  return straight;
}

// Each segment becomes a cylinder around the bare duct, its radius being 100 plus the outer
// thickness: 130 and 150. Each is 0.0002 shorter than its stretch, as in 400 − 0.0002 = 399.9998.
// If the offset of 60 were added as well, the radii would be 30 larger and the check of the
// largest y would fail.
TEST_F(MvBodyDispatchTest, TheInsulationPassFollowsEverySegment) {
  std::unique_ptr<Straight> straight = InsulatedStraight();
  modeler.sizeOffset = 60;  // what the entry computed from the first segment: not used
  ASSERT_TRUE(modeler.MakeBodyByClass(straight.get(), true, true, false));
  // The bare duct shows only in the 0.0002 gap between the segments' pulled-in ends.
  const double expected =
      PrismVolume(8, 130, 399.9998) + PrismVolume(8, 150, 599.9998) + PrismVolume(8, 100, 0.0002);
  EXPECT_NEAR(modeler.GetBody().volume(), expected, 1e-3);
  const body_test::Extents e = ExtentsOf(modeler.GetBody());
  EXPECT_NEAR(e.min.x, -499.9999, 1e-9);
  EXPECT_NEAR(e.max.x, 499.9999, 1e-9);
  EXPECT_NEAR(e.max.y, 150, 1e-9);
}

// Inner thicknesses are taken off the radius: 100 − 10 = 90 and 100 − 20 = 80. Neither the bare
// duct nor the outer layers belong to this body.
TEST_F(MvBodyDispatchTest, TheLiningPassIsTheInnerSegmentsAlone) {
  std::unique_ptr<Straight> straight = InsulatedStraight();
  // A box far larger than the duct: if the pass added to the old body instead of replacing it, the
  // largest y would be 2500 and not 90.
  modeler.MakeCenteredBox(5000, 5000, 5000, AcGeMatrix3d::kIdentity);
  ASSERT_TRUE(modeler.MakeBodyByClass(straight.get(), false, false, true));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(8, 90, 399.9998) + PrismVolume(8, 80, 599.9998), 1e-3);
  EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.y, 90, 1e-9);
}

// Equal start and end mean the full length and not an empty segment. The remaining first segment
// has 30 outside, so one cylinder of radius 130 and length 1000 − 0.0002 hides the whole duct.
TEST_F(MvBodyDispatchTest, ASegmentWithoutAStretchCoversTheWholeStraight) {
  std::unique_ptr<Straight> straight = InsulatedStraight();
  straight->insulation->segments.resize(1);
  straight->insulation->segments[0].start = straight->insulation->segments[0].end = 250;
  ASSERT_TRUE(modeler.MakeBodyByClass(straight.get(), true, true, false));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(8, 130, 999.9998), 1e-3);
}

// The heating system "HS" and the ventilation system "VS"; the global pipe series lists
// the series "M1" with the nominal size 200 at the outer diameter 202 unless a test
// lists other items.
class PipeExcessTest : public MvBodyDispatchTest {
 protected:
  // Diameters and wall in one unit. The default item has 199 + 2 × 1.5 = 202, equal to its outer
  // diameter; the reducer test depends on items where the two differ.
  struct Item {
    double nominal, outer, inner, wall;
  };

  // The settings are copied before the first change, so that TearDown can restore them. The loaded
  // series and the current series name are reset as well, because both outlive a single test. The
  // default items come last, since UseItems writes its path into the settings prepared here.
  void SetUp() override {
    MvTubeSettings::Instance().pipeSeries = MvPipeSeries();
    ResetPipeSerieName();
    saved = MvAcMain::ProjSettings();
    MvProjectSettings& settings = MvAcMain::ProjSettings();
    settings.systems.clear();
    settings.AddSystem(System("HS", "Heating"));
    settings.AddSystem(System("VS", "Ventilation"));
    settings.userPipeSeriesPath = (dir / "user.xml").string();
    UseItems({{200, 202, 199, 1.5}});
  }

  // The items of series "M1", in a file of a new name (the global series is read
  // again only when its path changes).
  void UseItems(std::initializer_list<Item> items) {
    // Each call replaces the list and does not add to it, because the settings then point at a
    // file holding only the new items. A test that still needs the size 200 must list it again.
    std::string data;
    for (const Item& i : items) {
      const auto number = [](double value) { return std::to_string(value); };
      data += "<MvPipeItem><SeriesName>M1</SeriesName><Material>Steel</Material><Discipline>Piping</Discipline>"
              "<NominalDimension>" + number(i.nominal) + "</NominalDimension><NominalDimensionInch>8"
              "</NominalDimensionInch><OuterDiameter>" + number(i.outer) + "</OuterDiameter><InnerDiameter>" +
              number(i.inner) + "</InnerDiameter><WallThickness>" + number(i.wall) + "</WallThickness>"
              "<WeightPerMeter>1</WeightPerMeter><StandardLength>6000</StandardLength><Ytrahet>0</Ytrahet>"
              "<BendRadius>300</BendRadius><ReductionAngle>30</ReductionAngle>"
              "<BranchLengthDiameter>0</BranchLengthDiameter><LengthExpansionFactor>0</LengthExpansionFactor>"
              "</MvPipeItem>";
    }
    // The counter starts at 0 for each test, so SetUp writes global1.xml and the first call from a
    // test writes global2.xml.
    const std::filesystem::path file = dir / ("global" + std::to_string(++files) + ".xml");
    aerodux::test::WriteFileBytes(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Pipes><Data>" + data +
                                            "</Data></Pipes>");
    MvAcMain::ProjSettings().pipeSeriesPath = file.string();
  }

  // Undoes SetUp in the shared state, so that later tests see neither the two systems nor a path
  // into this test's temporary directory. GoogleTest calls it after a fatal assertion in the test
  // body too.
  void TearDown() override {
    MvAcMain::ProjSettings() = saved;
    MvTubeSettings::Instance().pipeSeries = MvPipeSeries();
    ResetPipeSerieName();
  }

  static MvContextSystem System(const char* name, const char* discipline) {
    MvContextSystem system;
    system.systemName = name;
    system.discipline = discipline;
    system.systemType = "Supply";
    system.pipeSerie = "S";
    return system;
  }

  // The system name must be one that SetUp added, and the model is the series name under which
  // UseItems lists its items. Call it before the build, as the excess depends on these fields.
  template <class Product>
  static void Place(Product& product, const char* system, const char* discipline) {
    product.systemName = system;
    product.disciplineName = discipline;
    product.model = "M1";
  }

  aerodux::test::TempDir dir;
  MvProjectSettings saved;
  int files = 0;
};

// The excess is the outer less the nominal diameter, 202 − 200 = 2. On the heating system the
// offset goes from 10 to 12 and the radius becomes 212 / 2 = 106; on the ventilation system it
// stays 10 and gives 105.
TEST_F(PipeExcessTest, PipeProductsGrowByTheExcessAndVentilationNever) {
  const struct {
    const char* system;
    const char* discipline;
    double excess;
  } cases[] = {{"HS", "Heating", 2}, {"VS", "Ventilation", 0}};
  for (const auto& c : cases) {
    auto connector = Undrawn<SocketConnector>({200, 1000});
    Place(*connector, c.system, c.discipline);
    // Needed in each round: the build leaves the excess in the offset, so the second case would
    // otherwise start from 12.
    modeler.sizeOffset = 10;
    ASSERT_TRUE(modeler.MakeBodyByClass(connector.get(), true, false, false));
    EXPECT_EQ(modeler.sizeOffset, 10 + c.excess) << c.discipline;  // left changed
    EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.y, (210 + c.excess) / 2, 1e-9) << c.discipline;
    EXPECT_EQ(GetPipeSerieName(), "");  // restored
  }
  // Also when no branch builds the product.
  auto product = Undrawn<BodyTestProduct>({200});
  Place(*product, "HS", "Heating");
  modeler.sizeOffset = 0;
  // The excess is added before a builder is sought, so the offset has changed although the call
  // returns false. A caller that reuses the modeler must set the offset again after a failure too.
  EXPECT_FALSE(modeler.MakeBodyByClass(product.get(), true, false, false));
  EXPECT_EQ(modeler.sizeOffset, 2);
}

// The excess of 2 belongs to the diameter, so each radius grows by 1: 130 to 131 and 150 to 151.
// The bare duct in the gap between the segments keeps its nominal radius of 100.
TEST_F(PipeExcessTest, InsulatedPipesAddHalfTheExcessToEverySegment) {
  std::unique_ptr<Straight> straight = InsulatedStraight();
  Place(*straight, "HS", "Heating");
  ASSERT_TRUE(modeler.MakeBodyByClass(straight.get(), true, true, false));
  const double expected =
      PrismVolume(8, 131, 399.9998) + PrismVolume(8, 151, 599.9998) + PrismVolume(8, 100, 0.0002);
  EXPECT_NEAR(modeler.GetBody().volume(), expected, 1e-3);
  EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.y, 151, 1e-9);
}

// Each opening is looked up by its own nominal size and also takes the pass's offset of 10: 200 +
// 2 + 10 = 212, 160 + 6 + 10 = 176 and 125 + 3 + 10 = 138. Using the inlet's excess of 2
// throughout would give 172 and 137 for the other two.
TEST_F(PipeExcessTest, ATeesBranchAndOutletCarryTheExcessOfTheirOwnSizes) {
  UseItems({{200, 202, 199, 1.5}, {160, 166, 159, 1.5}, {125, 128, 122, 1.5}});
  // Excesses 2, 6 and 3; a ventilation tee has none.
  const struct {
    const char* system;
    const char* discipline;
    double inlet, branch, outlet;
  } cases[] = {{"HS", "Heating", 212, 176, 138}, {"VS", "Ventilation", 210, 170, 135}};
  for (const auto& c : cases) {
    std::unique_ptr<MvProduct> tee(MvProduct::Create("VCircTee"));
    // The numbering does not follow the order of the builder's arguments: diameter3 with length3
    // is the branch, diameter2 with length4 the outlet.
    tee->SetData({{"diameter1", 200}, {"diameter3", 160}, {"diameter2", 125}, {"length", 600}, {"length3", 260},
                  {"length4", 280}, {"angle", std::numbers::pi / 2}});
    Place(*tee, c.system, c.discipline);
    modeler.sizeOffset = 10;
    ASSERT_TRUE(modeler.MakeBodyByClass(tee.get(), true, false, false)) << c.discipline;
    // The reference body is built with the offset that the pass left behind, not with the original
    // 10, so both bodies come from contexts in the same state. The diameters handed over already
    // include the offset and the excess.
    body_test::ExpectSameBody(modeler.GetBody(), body_test::BuiltBy(8, modeler.sizeOffset, [&](MvAcisModeler& m) {
                                m.MakeCircTee(c.inlet, c.branch, 600, 260, 0, c.outlet, 280, std::numbers::pi / 2);
                              }), c.discipline);
    EXPECT_EQ(GetPipeSerieName(), "");
  }
}

TEST_F(PipeExcessTest, APipeReducerIsDrawnAtTheOuterSizesOfItsItems) {
  // Inlet 200 of excess 6 (its outer diameter above inner + 2 × wall, 202); the size
  // offset of the pass is 10.
  const struct {
    const char* what;
    // The arrays behind these lists live as long as the cases, because the aggregate is
    // initialised in place. A list copied out of a case would not keep its items alive.
    std::initializer_list<Item> items;
    double inlet, outlet;
  } cases[] = {
      // Both outer diameters above inner + 2 × wall: the inlet grown, the outlet at its
      // outer diameter with the pass's offset.
      {"both outer", {{200, 206, 199, 1.5}, {160, 166, 159, 1.5}}, 216, 176},
      // Only one: both at inner + 2 × wall with the pass's offset.
      {"one outer", {{200, 206, 199, 1.5}, {160, 162, 159, 1.5}}, 212, 172},
      // The outlet no item of the series: both nominal sizes grown by the excess too.
      {"one item", {{200, 206, 199, 1.5}}, 216, 176},
  };
  for (const auto& c : cases) {
    UseItems(c.items);
    // A real reducer of diameters 200 and 160 and length 300, with its own parameters, so the
    // sizes pass through the class's own parameter list.
    VCircReducer reducer(200, 160, 300, 0);
    Place(reducer, "HS", "Heating");
    modeler.sizeOffset = 10;
    ASSERT_TRUE(modeler.MakeBodyByClass(&reducer, true, false, false)) << c.what;
    EXPECT_NEAR(modeler.GetBody().volume(), body_test::FrustumVolume(8, c.inlet / 2, c.outlet / 2, 300), 1e-6)
        << c.what;
    // The volume depends on both radii together, so the outlet is measured separately. It lies at
    // x = 150, half the length of 300, and the filter keeps only the vertices of that end.
    const body_test::Extents outlet = ExtentsOf(modeler.GetBody(), [](const Point3d& p) { return p.x > 149; });
    EXPECT_NEAR(outlet.max.y, c.outlet / 2, 1e-9) << c.what;
  }
}

}  // namespace
