// The dispatch rows of the flat-oval fittings, the taps, clips, suction heads and register
// sections: which values each branch takes and how they grow. Classes whose products
// have no parameter list yet are tested through products of the test behaviour.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <numbers>
#include <ostream>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyDispatch.h"
#include "body/MvFlatOvalBodyBranches.h"
#include "body/MvTapBodyBranches.h"
#include "joint/MvInsulation.h"
#include "product/MvProduct.h"
#include "products/circular/VCircClips.h"
#include "products/circular/VCircRectTap.h"
#include "products/equipment/VRegisterSection.h"
#include "products/flatoval/VFlatOvalBootTee.h"
#include "products/flatoval/VFlatOvalBootX.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalLateralX.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/flatoval/VFlatOvalReducerBootTee.h"
#include "products/flatoval/VFlatOvalSaddle.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "products/flatoval/VFlatOvalX.h"
#include "products/terminal/VVerticalSuctionHead.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using body_test::BuiltBy;
using body_test::ExpectExtents;
using body_test::ExpectSameBody;
using body_test::Undrawn;

constexpr double kPi = std::numbers::pi;

template <class Base>
using Listed = body_test::BodyTestBehaviour<Base>;

class MvFlatOvalBodyRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }

  // The body the branch builds for the product's list at the resolution and size
  // offset, or a null body when it answers false.
  static Body Branch(MvBodyBranch branch, MvProduct& product, int facets, double g = 0) {
    std::vector<double> params;
    product.GetParams(params);
    MvAcisModeler modeler;
    modeler.SetResolution(facets);
    modeler.sizeOffset = g;
    if (!branch(modeler, MvBodyPass{product, params, false, false, false, 0})) return Body();
    return modeler.GetBody();
  }
};

TEST_F(MvFlatOvalBodyRowsTest, SharpEasyBendTakesTheSharpRowWithEasyTrue) {
  auto bend = Undrawn<Listed<VFlatOvalSharpEasyBend>>({300, 500, 400, kPi / 2});
  const MvBodyDispatchRow* row = MvBodyDispatch::Find(*bend);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->position, 35);
  EXPECT_EQ(row->kind(), VFlatOvalSharpBend::Desc());
  ExpectSameBody(Branch(&MvFlatOvalBodyBranches::SharpBend, *bend, 16),
                 BuiltBy(16, 0, [](MvAcisModeler& m) { m.MakeFlatOvalSharpBend(300, 500, 400, kPi / 2, 0, true); }),
                 "sharp easy bend");
}

TEST_F(MvFlatOvalBodyRowsTest, ReducerBootTeeReadsItsBootBeforeItsReducer) {
  // ..., angle, boot value 10, width2 11, height2 12, length4 13.
  auto tee = Undrawn<Listed<VFlatOvalReducerBootTee>>(
      {500, 300, 300, 200, 1000, 600, 400, 1, 0.3, kPi / 2, 101.6, 400, 200, 250});
  const Body expected = BuiltBy(12, 0, [](MvAcisModeler& m) {
    m.MakeFlatOvalTee(500, 300, 300, 200, 1000, 600, 400, kPi / 2, false, 101.6);
    m.AddFlatOvalReducerTail(300, 500, 200, 400, 0, 0, 250, 500);
  });
  ExpectSameBody(Branch(&MvFlatOvalBodyBranches::Tee, *tee, 12), expected, "reducer boot tee");
  ExpectExtents(expected, Point3d(-500, -600, -150), Point3d(750, 250, 150), 1e-6);
}

TEST_F(MvFlatOvalBodyRowsTest, BootCrossReadsItsBootAfterTheTenValues) {
  auto cross = Undrawn<Listed<VFlatOvalBootX>>({500, 300, 300, 200, 300, 200, 1000, 600, 400, 400, 101.6});
  ExpectSameBody(Branch(&MvFlatOvalBodyBranches::Cross, *cross, 12), BuiltBy(12, 0, [](MvAcisModeler& m) {
                   m.MakeFlatOvalCross(500, 300, 300, 200, 300, 200, 1000, 600, 400, 400, kPi / 2, false, 101.6);
                 }),
                 "boot cross");
  cross->params.pop_back();
  EXPECT_TRUE(Branch(&MvFlatOvalBodyBranches::Cross, *cross, 12).isNull());
}

TEST_F(MvFlatOvalBodyRowsTest, ListsOfAnotherLengthGiveNoBody) {
  // 11 values suit a flat-oval tee, not one with a circular branch.
  auto circTee = Undrawn<Listed<VFlatOvalCircTee>>(std::vector<double>(11, 100));
  EXPECT_TRUE(Branch(&MvFlatOvalBodyBranches::CircTee, *circTee, 8).isNull());
  // A boot tee of the plain count has no boot value to read.
  auto boot = Undrawn<Listed<VFlatOvalBootTee>>(std::vector<double>(10, 100));
  EXPECT_TRUE(Branch(&MvFlatOvalBodyBranches::Tee, *boot, 8).isNull());
  // A lateral cross needs its angle after the ten values; a plain one takes nothing more.
  auto lateral = Undrawn<Listed<VFlatOvalLateralX>>(std::vector<double>(10, 100));
  EXPECT_TRUE(Branch(&MvFlatOvalBodyBranches::Cross, *lateral, 8).isNull());
  auto cross = Undrawn<Listed<VFlatOvalX>>(std::vector<double>(11, 100));
  EXPECT_TRUE(Branch(&MvFlatOvalBodyBranches::Cross, *cross, 8).isNull());
  // A bare saddle is taken by no row.
  auto saddle = Undrawn<Listed<VFlatOvalSaddle>>({300, 500, 300});
  EXPECT_EQ(MvBodyDispatch::Find(*saddle), nullptr);
  MvAcisModeler modeler;
  EXPECT_FALSE(modeler.MakeBodyByClass(saddle.get(), false, false, false));
}

TEST_F(MvFlatOvalBodyRowsTest, ReducerOffsetsDoNotGrow) {
  const double g = 10;
  auto reducer = Undrawn<Listed<VFlatOvalReducer>>({300, 500, 200, 400, 0, 0, 400});
  ExpectSameBody(Branch(&MvFlatOvalBodyBranches::Reducer, *reducer, 16, g),
                 BuiltBy(16, g, [](MvAcisModeler& m) { m.MakeFlatOvalTransition(310, 510, 210, 410, 0, 0, 400); }),
                 "grown reducer");
  // The insulation stop is concentric, its offsets from the plain sizes.
  auto stop = Undrawn<Listed<VFlatOvalInsulationStop>>({300, 500, 400, 600, 300});
  ExpectSameBody(Branch(&MvFlatOvalBodyBranches::InsulationStop, *stop, 16, g),
                 BuiltBy(16, g, [](MvAcisModeler& m) { m.MakeFlatOvalTransition(310, 510, 410, 610, 50, 50, 300); }),
                 "grown insulation stop");
}

TEST_F(MvFlatOvalBodyRowsTest, ClipsAreACylinderFiveWider) {
  VCircClips clips(200, 30);
  MvAcisModeler modeler;
  ASSERT_TRUE(modeler.MakeBodyByClass(&clips, false, false, false));
  ExpectExtents(modeler.GetBody(), Point3d(-14.9999, -102.5, -102.5), Point3d(14.9999, 102.5, 102.5), 1e-9);
}

TEST_F(MvFlatOvalBodyRowsTest, TapsTakeTheirSizesPlain) {
  VCircRectTap tap(200, 100, 150, 100);  // diameter, length, width, height
  MvAcisModeler modeler;
  modeler.sizeOffset = 10;
  ASSERT_TRUE(modeler.MakeBodyByClass(&tap, false, false, false));
  ExpectSameBody(modeler.GetBody(),
                 BuiltBy(8, 10, [](MvAcisModeler& m) { m.MakeCircRectTap(200, 100, 100, 150, 10); }), "grown tap");
  // A register section's flag is its eighth value; more values are fine.
  auto section = Undrawn<Listed<VRegisterSection>>({200, 300, 100, 300, 100, kPi / 2, 100, 1, 0, 0});
  ExpectSameBody(Branch(&MvTapBodyBranches::RegisterSection, *section, 16),
                 BuiltBy(16, 0, [](MvAcisModeler& m) { m.MakeRegisterSection(200, 300, 100, 300, 100, kPi / 2, 1); }),
                 "register section");
  section->params.resize(7);
  EXPECT_TRUE(Branch(&MvTapBodyBranches::RegisterSection, *section, 16).isNull());
}

// A register section reaches its row with its own ten parameters: its double register
// (a flag of 0.4 counting as none) is drawn by the builder.
TEST_F(MvFlatOvalBodyRowsTest, ARegisterSectionIsDrawnFromItsParameters) {
  for (double flag : {1.0, 0.4}) {
    VRegisterSection section;
    section.SetData({{"diameter1", 200}, {"width1", 300}, {"height1", 100}, {"width2", 250}, {"height2", 90},
                     {"angle", kPi / 2}, {"doubleregister", flag}});
    MvAcisModeler modeler;
    ASSERT_TRUE(modeler.SetResolution(16));
    ASSERT_TRUE(modeler.MakeBodyByClass(&section, false, false, false)) << flag;
    ExpectSameBody(modeler.GetBody(), BuiltBy(16, 0, [&](MvAcisModeler& m) {
                     m.MakeRegisterSection(200, 300, 100, 250, 90, kPi / 2, flag);
                   }),
                   "register section");
  }
}

TEST_F(MvFlatOvalBodyRowsTest, SuctionHeadDiametersGrow) {
  auto head = Undrawn<Listed<VVerticalSuctionHead>>({160, 100, 0, 80, 0, 100, 150, 400});
  ExpectSameBody(Branch(&MvTapBodyBranches::VerticalSuctionHead, *head, 12, 10),
                 BuiltBy(12, 10, [](MvAcisModeler& m) { m.MakeVerticalSuctionHead(170, 110, 10, 90, 10, 100, 150, 400); }),
                 "grown suction head");
}

// A tee of a 300 x 500 run with a branch of diameter 200 at a right angle; its lengths
// come from its rules.
MvObject::DataMap CircularBranchTee() {
  return {{"height1", 300}, {"width1", 500}, {"diameter", 200}, {"angle", kPi / 2}, {"bootAngle", 0.25}};
}

// The same tee whose run ends in a 250 x 400 reducer.
MvObject::DataMap ReducerCircularBranchTee() {
  MvObject::DataMap data = CircularBranchTee();
  data["height2"] = 250;
  data["width2"] = 400;
  return data;
}

// A cross of a 300 x 500 run with branches of diameters 200 and 160.
MvObject::DataMap CircularBranchCross() {
  return {{"height1", 300}, {"width1", 500}, {"diameter3", 200}, {"diameter4", 160}, {"bootAngle", 0.25}};
}

// A flat-oval fitting's shells at one resolution.
struct ShellRow {
  const char* className;
  MvObject::DataMap data;
  int facets;
};

void PrintTo(const ShellRow& row, std::ostream* os) { *os << row.className << " at " << row.facets << " facets"; }

// The hollow shells of the flat-oval fittings at the resolutions drawings use: closed,
// and the plain or insulated body less its void (the shell modes' inner pass, 0.5 inside
// and run on through the ends). Each row a product whose shells the Booleans once
// refused at some of its resolutions: the sharp bends and the Y (whose voids now run on
// through their ends, and whose legs are united before their one cut), the tees whose
// circular branch starts from a base as wide as its diameter (the void's base shrinks
// with it), and the tees and crosses whose circular branch widens to a boot or an
// expanded base and the bullhead tee with circular run ends (each transition from a flat
// oval to a circle one solid, not two frustums united along their common circle), and the
// bullhead tees with flat-oval run ends (whose voids run on beyond their end faces), the
// lateral tap (whose void runs on through its outlet and is left whole through its mouth),
// and the reducer boot cross (whose tail goes in after the boots that reach over it).
// One row per product and resolution: the exact Booleans make the table long, so it runs
// in shards of its own (tests/body/extra.cmake).
std::vector<ShellRow> ShellRows() {
  const struct {
    const char* className;
    MvObject::DataMap data;
    std::vector<int> facets;
  } products[] = {
      {"VFlatOvalSharpBend", {{"height", 300}, {"width", 500}, {"length", 300.8}, {"angle", kPi / 2}},
       {4, 5, 8, 12, 16, 24, 32, 64}},
      {"VFlatOvalSharpEasyBend", {{"height", 300}, {"width", 500}, {"length", 200.8}, {"angle", kPi / 2}},
       {4, 5, 8, 12, 16, 24, 32, 64}},
      {"VFlatOvalCircTee", CircularBranchTee(), {5, 8, 16, 32}},
      {"VFlatOvalFlatCircTee", CircularBranchTee(), {5, 16}},
      {"VFlatOvalRadiussedCircTee", CircularBranchTee(), {8, 16}},
      {"VFlatOvalY", {{"height", 200}, {"width", 400}, {"length1", 10}, {"length2", 20}}, {12, 21, 22, 64}},
      {"VFlatOvalY", {{"height", 300}, {"width", 500}, {"length1", 10}, {"length2", 20}}, {8, 16}},
      {"VFlatOvalBootCircTee", CircularBranchTee(), {32}},
      {"VFlatOvalReducerBootCircTee", ReducerCircularBranchTee(), {24}},
      {"VFlatOvalCircExpTee", CircularBranchTee(), {8, 16}},
      {"VFlatOvalReducerCircExpTee", ReducerCircularBranchTee(), {16}},
      {"VFlatOvalBootCircX", CircularBranchCross(), {32}},
      {"VFlatOvalCircExpX", CircularBranchCross(), {5}},
      {"VFlatOvalBullheadCircTee", {{"height1", 300}, {"width1", 500}, {"diameter2", 300}, {"diameter3", 300}},
       {8, 32}},
      {"VFlatOvalBullheadTee", {{"height1", 200}, {"width1", 400}}, {16, 24, 32, 64}},
      {"VFlatOvalReducerBullheadTee",
       {{"height1", 150}, {"width1", 300}, {"height2", 250}, {"width2", 500}, {"height3", 200}, {"width3", 400}},
       {16, 24, 32, 64}},
      {"VFlatOvalLateralTap", {{"height", 200}, {"width", 400}, {"height1", 300}}, {4, 12, 32}},
      {"VFlatOvalReducerBootX",
       {{"height1", 300}, {"width1", 500}, {"height2", 250}, {"width2", 420}, {"height3", 200}, {"width3", 400},
        {"height4", 150}, {"width4", 350}, {"bootOffset", 120}},
       {8}},
  };
  std::vector<ShellRow> rows;
  for (const auto& product : products) {
    for (int facets : product.facets) rows.push_back({product.className, product.data, facets});
  }
  return rows;
}

class MvFlatOvalShells : public ::testing::TestWithParam<ShellRow> {};

TEST_P(MvFlatOvalShells, AreTheBodyLessTheVoid) {
  body_test::RegisterClasses();
  const ShellRow& row = GetParam();
  std::unique_ptr<MvProduct> product(MvProduct::Create(row.className));
  ASSERT_NE(product, nullptr) << row.className;
  product->SetData(row.data);
  product->SetDefaultData();
  product->insulation = std::make_unique<MvInsulation>();
  product->insulation->AddSingleLayerSegment(25, true, true);
  MvAcisModeler modeler;
  ASSERT_TRUE(modeler.SetResolution(row.facets));
  const double wall = 2 * modeler.shellThickness;
  modeler.sizeOffset = -wall;
  modeler.lengthOffset = wall;
  ASSERT_TRUE(modeler.MakeBodyByClass(product.get(), false, false, false)) << row.className;
  const Body cavity = modeler.GetBody();
  body_test::ExpectEachShell(modeler, product.get(), std::string(row.className) + " at " + std::to_string(row.facets),
                             [&cavity](const Body& outer, const Body& shell) {
                               EXPECT_NEAR(shell.volume(), outer.volume() - (outer * cavity).volume(),
                                           1e-6 * outer.volume());
                             });
}

// Each row named by its class, its resolution and its place in the table.
INSTANTIATE_TEST_SUITE_P(EveryResolution, MvFlatOvalShells, ::testing::ValuesIn(ShellRows()),
                         [](const ::testing::TestParamInfo<ShellRow>& info) {
                           return std::string(info.param.className) + "_" + std::to_string(info.param.facets) + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
