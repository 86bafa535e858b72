// The dispatch rows of the circular fittings, built from the real products: which
// parameter goes to which argument of the shape builder, the bend's end extension, the
// reducers' socket and the sizes of every end in the shell and insulated modes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "joint/MvInsulation.h"
#include "object/MvObject.h"
#include "product/MvProduct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircXTee.h"
#include "settings/MvRegUnits.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using body_test::ExpectSameBody;
using body_test::ExtentsOf;
using body_test::FrustumVolume;
using body_test::PrismVolume;

constexpr int kFacets = 16;
constexpr double kPi = std::numbers::pi;
constexpr double kPullIn = 0.0001;

class MvCircFittingRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }

  // One pass of the dispatch at the size offset, with details.
  bool Pass(MvProduct& product, double size) {
    modeler.sizeOffset = size;
    modeler.lengthOffset = 0;
    return modeler.MakeBodyByClass(&product, true, false, false);
  }

  // The body of the builder called as given, with the dispatch's size offset.
  Body Expected(const std::function<void(MvAcisModeler&)>& build) const {
    return body_test::BuiltBy(kFacets, modeler.sizeOffset, build);
  }

  MvAcisModeler modeler;
};

std::unique_ptr<MvProduct> Made(const char* className, const MvObject::DataMap& data) {
  std::unique_ptr<MvProduct> product(MvProduct::Create(className));
  if (product) product->SetData(data);
  return product;
}

// Each class with distinct values for every measure, so that a measure taken from the
// wrong place of the list shows; g is the size offset of the pass.
TEST_F(MvCircFittingRowsTest, EveryRowCallsItsBuilderWithItsOwnMeasures) {
  constexpr double g = 10;
  const struct {
    const char* className;
    MvObject::DataMap data;
    std::function<void(MvAcisModeler&)> build;
  } cases[] = {
      {"VCircExcTee",
       {{"diameter1", 300}, {"diameter2", 250}, {"diameter3", 200}, {"length", 600}, {"length3", 260},
        {"length4", 280}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircEccTee(310, 210, 600, 260); }},
      {"VCircTee",
       {{"diameter1", 300}, {"diameter2", 250}, {"diameter3", 200}, {"length", 600}, {"length3", 260},
        {"length4", 280}, {"angle", kPi / 3}, {"bootAngle", 0.5}},
       [](MvAcisModeler& m) { m.MakeCircTee(310, 210, 600, 260, 0.5, 260, 280, kPi / 3); }},
      {"VCircTee45", {{"diameter1", 300}, {"length", 600}, {"diameter3", 200}, {"length2", 250}},
       [](MvAcisModeler& m) { m.MakeCircTee45(310, 210, 600, 250, 300); }},
      {"VCircSaddle45", {{"diameter", 400}, {"diameter3", 200}, {"length3", 300}},
       [](MvAcisModeler& m) { m.MakeCircSaddle45(410, 210, 300, 400); }},
      {"VCircXTee45",
       {{"diameter1", 300}, {"length", 600}, {"diameter3", 200}, {"diameter4", 160}, {"length2", 250}},
       [](MvAcisModeler& m) { m.MakeCircCross45(310, 210, 170, 600, 250, 300); }},
      // Unequal legs: the second, narrower one reaches further (the product's leg
      // lengths, 110 and 127.5 at 45°); only the diameters grow.
      {"VCircYBranch",
       {{"diameter1", 200}, {"diameter3", 160}, {"diameter4", 125}, {"length1", 60}, {"length2", 110},
        {"angle", kPi / 4}},
       [](MvAcisModeler& m) { m.MakeCircYBranch(210, 170, 60, 110, 135, 127.5, kPi / 4); }},
      {"VCircExcXTee",
       {{"diameter1", 300}, {"diameter2", 250}, {"diameter3", 200}, {"diameter4", 160}, {"length", 600},
        {"length3", 260}, {"length4", 280}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircEccCross(310, 210, 600, 260); }},
      {"VCircXTee",
       {{"diameter1", 300}, {"diameter2", 250}, {"diameter3", 200}, {"diameter4", 160}, {"length", 600},
        {"length3", 260}, {"length4", 280}, {"angle", kPi / 3}},
       [](MvAcisModeler& m) { m.MakeCircCross(310, 260, 210, 170, 600, 260, 280, kPi / 3, 260); }},
      {"VCircSharpBend", {{"diameter1", 200}, {"length", 150}, {"length1", 120}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircSharpBend(210, 120, kPi / 2); }},
      {"VCircCleanYBend",
       {{"diameter1", 200}, {"diameter3", 160}, {"length", 100}, {"length3", 150}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircCleanYBend(210, 170, 100, 150, kPi / 2); }},
      {"VCircCleanBend",
       {{"diameter1", 200}, {"diameter3", 160}, {"length", 100}, {"length3", 150}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircCleanBend(210, 170, 100, 150, kPi / 2); }},
      {"VCircExcSaddle",
       {{"diameter", 400}, {"diameter3", 200}, {"length3", 300}, {"radius", 50}, {"length", 1600},
        {"length4", 700}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircEccSaddle(410, 210, 300); }},
      {"VCircSaddle",
       {{"diameter", 400}, {"diameter3", 200}, {"length3", 300}, {"radius", 50}, {"bootAngle", 0.3},
        {"length", 1600}, {"length4", 700}, {"angle", kPi / 3}},
       [](MvAcisModeler& m) { m.MakeCircSaddle(410, 210, 300, 0.3, 1600, 700, kPi / 3); }},
      {"VCircExcReducer", {{"diameter1", 250}, {"diameter2", 200}, {"length", 300}},
       [](MvAcisModeler& m) { m.MakeEccentricCone(260, 210, 300); }},
      {"VCircSharpReducer", {{"diameter1", 250}, {"diameter2", 200}, {"length", 300}},
       [](MvAcisModeler& m) { m.MakeCenteredCylinder(260, 300); }},
      // Joint type 0: both ends male, so no socket.
      {"VCircReducer", {{"diameter1", 250}, {"diameter2", 200}, {"length", 300}},
       [](MvAcisModeler& m) { m.MakeCenteredCone(260, 210, 300); }},
      {"VCircDiffusorMountingFrame", {{"diameter1", 250}, {"diameter2", 200}, {"length", 300}},
       [](MvAcisModeler& m) { m.MakeCenteredCone(260, 210, 300); }},
      {"VCircInsulationStop", {{"diameter1", 250}, {"diameter2", 200}, {"length", 300}},
       [](MvAcisModeler& m) { m.MakeCenteredCone(260, 210, 300); }},
      // The measuring bend takes the bend's row; its joint 0 stands at its leg.
      {"VCircMeasureBend", {{"diameter1", 200}, {"length", 150}, {"length1", 150}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircBend(210, 150, kPi / 2); }},
      // The casing is diameter2.
      {"VCircBendSilencer", {{"diameter1", 200}, {"diameter2", 400}, {"length", 500}, {"angle", kPi / 2}},
       [](MvAcisModeler& m) { m.MakeCircBend(410, 500, kPi / 2); }},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MvProduct> product = Made(c.className, c.data);
    ASSERT_NE(product, nullptr) << c.className;
    ASSERT_TRUE(Pass(*product, g)) << c.className;
    ExpectSameBody(modeler.GetBody(), Expected(c.build), c.className);
  }
}

TEST_F(MvCircFittingRowsTest, ABendIsFilledOutToAJointBeyondItsLeg) {
  // Ø100, the leg at joint 1 100: radius 100, joint 0 at (100 − length, 100, 0) facing −X.
  const struct {
    double length;
    double extension;  // the straight expected, 0 for none
  } cases[] = {{100, 0}, {100 + 0x1p-10, 0}, {100 + 0x1p-9, 0x1p-9}, {150, 50}};  // 2^-10 < 0.001 < 2^-9
  for (const auto& c : cases) {
    VCircBend bend(100, c.length, kPi / 2);
    bend.length1 = 100;
    bend.UpdateJointStructure();
    ASSERT_TRUE(Pass(bend, 10));
    const Body elbow = Expected([](MvAcisModeler& m) { m.MakeCircBend(110, 100, kPi / 2); });
    EXPECT_NEAR(modeler.GetBody().volume(), elbow.volume() + PrismVolume(kFacets, 55, c.extension), 1e-6)
        << c.length;
    EXPECT_NEAR(ExtentsOf(modeler.GetBody()).min.x, -c.extension, 1e-9) << c.length;
  }
}

TEST_F(MvCircFittingRowsTest, AReducerWithAFemaleInletHasASocketBeforeItsCone) {
  // Joint type 1: female inlet. The socket is 35.643 + 0.0768 × the grown inlet long.
  const struct {
    double length;
    double socket;
  } cases[] = {{300, 35.643 + 0.0768 * 210}, {40, 20}};
  for (const auto& c : cases) {
    VCircReducer reducer(200, 160, c.length, 1);
    ASSERT_TRUE(Pass(reducer, 10));
    const double cone = c.length - c.socket;
    EXPECT_NEAR(modeler.GetBody().volume(),
                PrismVolume(kFacets, 105, c.socket - 2 * kPullIn) + FrustumVolume(kFacets, 105, 85, cone), 1e-6)
        << c.length;
    // The socket from the inlet end (pulled in), the cone on to the outlet end.
    const body_test::Extents e = ExtentsOf(modeler.GetBody());
    EXPECT_NEAR(e.min.x, -c.length / 2 + kPullIn, 1e-9);
    EXPECT_NEAR(e.max.x, c.length / 2, 1e-9);
    const body_test::Extents coneEnd =
        ExtentsOf(modeler.GetBody(), [&](const Point3d& p) { return p.x > c.length / 2 - 1e-9; });
    EXPECT_NEAR(coneEnd.max.y, 85, 1e-9);
    const body_test::Extents coneStart = ExtentsOf(
        modeler.GetBody(), [&](const Point3d& p) { return std::fabs(p.x - (-c.length / 2 + c.socket)) < 1e-9; });
    EXPECT_NEAR(coneStart.max.y, 105, 1e-9) << c.length;
  }
  // Male at both ends: the cone alone.
  VCircReducer male(200, 160, 300, 0);
  ASSERT_TRUE(Pass(male, 10));
  EXPECT_NEAR(modeler.GetBody().volume(), FrustumVolume(kFacets, 105, 85, 300), 1e-6);
}

TEST_F(MvCircFittingRowsTest, TheSocketConvertsItsSizesAsMillimetres) {
  MvRegUnits::SetMeasureUnit("inch");
  VCircReducer reducer(8, 6, 12, 1);
  const bool built = Pass(reducer, 0);
  MvRegUnits::SetMeasureUnit("mm");
  ASSERT_TRUE(built);
  const double socket = 35.643 / 25.4 + 0.0768 * (8 / 25.4);
  EXPECT_NEAR(modeler.GetBody().volume(),
              PrismVolume(kFacets, 4, socket - 2 * kPullIn) + FrustumVolume(kFacets, 4, 3, 12 - socket), 1e-9);
}

// Whether the body shares volume with the small cube about the point.
bool Fills(const Body& body, const Point3d& point) {
  const AModeler::Vector3d corner(0.1, 0.1, 0.1);
  return body.interfere(Body::box(point - corner, corner * 2)) == AModeler::kOverlapping;
}

// The saddle's shells: the cavity is the inner pass (0.5 inside the branch wall, 0.5
// below the duct surface) cut out of the plain or insulated body, for branches at the
// run's middle and off it (the kit's 1600 run with the branch at 700), with and without
// a boot, and for an oblique branch (whose end circles round off their common plane).
TEST_F(MvCircFittingRowsTest, ASaddlesShellIsItsBodyWithTheInnerPassCutOut) {
  const struct {
    double position, bootAngle, angle;
  } cases[] = {{800, 0, kPi / 2},   {700, 0, kPi / 2}, {800, 0.3, kPi / 2},
               {700, 0.3, kPi / 2}, {800, 0, kPi / 3}, {700, 0, kPi / 3}};
  for (const auto& c : cases) {
    const std::string what =
        std::to_string(c.position) + " " + std::to_string(c.bootAngle) + " " + std::to_string(c.angle);
    std::unique_ptr<MvProduct> saddle =
        Made("VCircSaddle", {{"diameter", 400}, {"diameter3", 200}, {"length3", 300}, {"radius", 50},
                             {"bootAngle", c.bootAngle}, {"length", 1600}, {"length4", c.position}, {"angle", c.angle}});
    ASSERT_NE(saddle, nullptr);
    saddle->insulation = std::make_unique<MvInsulation>();
    saddle->insulation->segments.emplace_back().AddLayer(25, true, "");
    ASSERT_TRUE(Pass(*saddle, 0)) << what;
    const Body plain = modeler.GetBody();
    ASSERT_TRUE(Pass(*saddle, -1)) << what;
    const Body cavity = modeler.GetBody();
    const AModeler::Vector3d along(std::cos(c.angle), std::sin(c.angle), 0);
    const Point3d middle = Point3d(c.position - 800, 0, 0) + along * 250;
    for (int mode : {MvAcisModeler::kShell, MvAcisModeler::kInsulatedShell}) {
      ASSERT_TRUE(modeler.MakeProductBody(saddle.get(), mode, 0, false, false)) << what << " mode " << mode;
      const Body& shell = modeler.GetBody();
      EXPECT_TRUE(shell.isValid(-1)) << what << " mode " << mode;
      EXPECT_GT(shell.volume(), 0) << what << " mode " << mode;
      // Hollow along the branch axis.
      EXPECT_FALSE(Fills(shell, middle)) << what << " mode " << mode;
      if (mode == MvAcisModeler::kShell) {
        EXPECT_NEAR(shell.volume(), plain.volume() - (plain * cavity).volume(), 1e-6 * plain.volume()) << what;
      }
    }
  }
}

TEST_F(MvCircFittingRowsTest, AnInsulatedCrossGrowsEveryEndByTwiceTheExternalThickness) {
  std::unique_ptr<MvProduct> cross = Made(
      "VCircXTee", {{"diameter1", 300}, {"diameter2", 250}, {"diameter3", 200}, {"diameter4", 160}, {"length", 600},
                    {"length3", 260}, {"length4", 280}, {"angle", kPi / 2}});
  ASSERT_NE(cross, nullptr);
  cross->insulation = std::make_unique<MvInsulation>();
  cross->insulation->segments.emplace_back().AddLayer(25, true, "");
  ASSERT_TRUE(modeler.MakeProductBody(cross.get(), MvAcisModeler::kInsulated, 0, false, false));
  // Placed in its situation, which is the identity.
  ExpectSameBody(modeler.GetBody(),
                 Expected([](MvAcisModeler& m) { m.MakeCircCross(350, 300, 250, 210, 600, 260, 280, kPi / 2, 260); }),
                 "VCircXTee in mode 3");
}

}  // namespace

namespace {

// The hollow shells whose void shares the end faces of the body (corefinement refuses
// the subtraction; the exact Nef path makes it) or, for the sharp bends, the Y branch and
// the 45-degree cross, runs on through them: the body less the void, to the volume. The
// gate's shell at 16 facets touches itself along edges, where it comes apart. The first
// sharp bend's duct reaches its bend radius (the legs are drawn out and cut back). The Y
// at 9 and 12 facets and the cross at 64 were refused while their voids shared the end
// faces and the Y's legs were cut at its inlet's end.
TEST_F(MvCircFittingRowsTest, ShellsWhoseVoidSharesTheEndFacesAreTheBodyLessTheVoid) {
  const struct {
    const char* className;
    MvObject::DataMap data;
    std::vector<int> facets;
  } cases[] = {
      {"VCircSharpBend", {{"diameter1", 200}, {"length", 100}, {"length1", 100}, {"angle", kPi / 2}}, {8, 12, 16}},
      {"VCircSharpBend", {{"diameter1", 200}, {"length", 150}, {"length1", 150}, {"angle", kPi / 2}}, {8, 16}},
      {"VCircSharpBend", {{"diameter1", 315}, {"length", 100}, {"length1", 100}, {"angle", kPi / 3}}, {8, 16}},
      {"VCircSlidingGate",
       {{"diameter", 200}, {"length", 150}, {"length2", 50}, {"height1", 400}, {"height2", 500}, {"width", 300}},
       {8, 16}},
      {"VCircYBranch",
       {{"diameter1", 200}, {"diameter3", 160}, {"diameter4", 125}, {"length1", 60}, {"length2", 110},
        {"angle", kPi / 4}},
       {8, 9, 12, 16}},
      {"VCircXTee45", {{"diameter1", 300}, {"diameter3", 200}, {"diameter4", 160}, {"length", 600}, {"length2", 250}},
       {8, 64}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<MvProduct> product = Made(c.className, c.data);
    ASSERT_NE(product, nullptr) << c.className;
    for (int facets : c.facets) {
      SCOPED_TRACE(std::string(c.className) + " at " + std::to_string(facets));
      ASSERT_TRUE(modeler.SetResolution(facets));
      const double wall = 2 * modeler.shellThickness;
      // The void's pass, as the shell modes run it.
      modeler.sizeOffset = -wall;
      modeler.lengthOffset = wall;
      ASSERT_TRUE(modeler.MakeBodyByClass(product.get(), false, false, false));
      const AModeler::Body cavity = modeler.GetBody();
      ASSERT_TRUE(Pass(*product, 0));
      const double outer = modeler.GetBody().volume();
      const double voidVolume = (modeler.GetBody() * cavity).volume();
      ASSERT_TRUE(modeler.MakeProductBody(product.get(), MvAcisModeler::kShell, 0, false, false));
      const AModeler::Body& shell = modeler.GetBody();
      EXPECT_TRUE(shell.isValid());
      EXPECT_NEAR(shell.volume(), outer - voidVolume, 1e-6 * outer);
    }
  }
}

}  // namespace
