// The dispatch rows of circular silencers, the sliding gate, the inspection hatch,
// dampers and VAV units, built from the real products. The rectangular-to-circular
// silencer and the VAV units do not publish their parameter lists yet: a test class
// below each gives the list of its row (the least the row needs), as test classes give
// the lists of a wrong length.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "body/MvCircBodyBranches.h"
#include "catalogue/MvCatalogueCodes.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircCAVDamper.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircMeasureUnitDamper.h"
#include "products/circular/VCircInspectionHatch.h"
#include "products/circular/VCircShutoffDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircSlidingGate.h"
#include "products/equipment/VVAVunitA.h"
#include "products/equipment/VVAVunitB.h"
#include "products/rectangular/VRectCircSilencer.h"
#include "util/MvGe.h"

BODY_TEST_CLASS(RowTestSilencer, body_test::BodyTestBehaviour<VCircSilencer>)
BODY_TEST_CLASS(RowTestRectCircSilencer, body_test::BodyTestBehaviour<VRectCircSilencer>)
BODY_TEST_CLASS(RowTestSlidingGate, body_test::BodyTestBehaviour<VCircSlidingGate>)
BODY_TEST_CLASS(RowTestInspectionHatch, body_test::BodyTestBehaviour<VCircInspectionHatch>)
BODY_TEST_CLASS(RowTestFireDamper, body_test::BodyTestBehaviour<VCircFireDamper>)
BODY_TEST_CLASS(RowTestCAVDamper, body_test::BodyTestBehaviour<VCircCAVDamper>)
BODY_TEST_CLASS(RowTestVAVunitA, body_test::BodyTestBehaviour<VVAVunitA>)
BODY_TEST_CLASS(RowTestVAVunitB, body_test::BodyTestBehaviour<VVAVunitB>)

MV_DEFINE_CLASS(RowTestSilencer, "RowTestSilencer", "VCircSilencer")
MV_DEFINE_CLASS(RowTestRectCircSilencer, "RowTestRectCircSilencer", "VRectCircSilencer")
MV_DEFINE_CLASS(RowTestSlidingGate, "RowTestSlidingGate", "VCircSlidingGate")
MV_DEFINE_CLASS(RowTestInspectionHatch, "RowTestInspectionHatch", "VCircInspectionHatch")
MV_DEFINE_CLASS(RowTestFireDamper, "RowTestFireDamper", "VCircFireDamper")
MV_DEFINE_CLASS(RowTestCAVDamper, "RowTestCAVDamper", "VCircCAVDamper")
MV_DEFINE_CLASS(RowTestVAVunitA, "RowTestVAVunitA", "VVAVunitA")
MV_DEFINE_CLASS(RowTestVAVunitB, "RowTestVAVunitB", "VVAVunitB")

namespace {

using AModeler::Body;
using AModeler::Point3d;
using body_test::ExpectExtents;
using body_test::ExtentsOf;
using body_test::PrismVolume;

constexpr int kFacets = 16;
constexpr double kPullIn = 0.0001;

class MvCircDamperRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    body_test::RegisterClasses();
    for (MvObjectClass* (*init)() :
         {&RowTestSilencer::ClassInit, &RowTestRectCircSilencer::ClassInit, &RowTestSlidingGate::ClassInit,
          &RowTestInspectionHatch::ClassInit, &RowTestFireDamper::ClassInit,
          &RowTestCAVDamper::ClassInit, &RowTestVAVunitA::ClassInit,
          &RowTestVAVunitB::ClassInit})
      init();
    MvObjectClass::BuildHierarchy();
  }
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }

  // One pass of the dispatch at the size offset, with details.
  bool Pass(MvProduct& product, double size) {
    modeler.sizeOffset = size;
    modeler.lengthOffset = size < 0 ? -size : 0;
    return modeler.MakeBodyByClass(&product, true, false, false);
  }

  // The body of the builder called as given, with the dispatch's size offset.
  Body Expected(const std::function<void(MvAcisModeler&)>& build) const {
    return body_test::BuiltBy(kFacets, modeler.sizeOffset, build);
  }

  MvAcisModeler modeler;
};

TEST_F(MvCircDamperRowsTest, ASilencersVoidIsItsConnectionDiameter) {
  // The inner pass of mode 4 (offset −1): the connection diameter1 less 1, whichever
  // end is wider; the casing is the wider one.
  const struct {
    double diameter1, diameter2, voidDiameter;
  } cases[] = {{250, 400, 249}, {400, 250, 399}, {250, 250, 249}};
  for (const auto& c : cases) {
    auto silencer = std::make_unique<VCircSilencer>(c.diameter1, c.diameter2, 600);
    ASSERT_TRUE(Pass(*silencer, -1));
    EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.y, c.voidDiameter / 2, 1e-9) << c.diameter1;
    const double casing = std::fmax(c.diameter1, c.diameter2);
    ASSERT_TRUE(Pass(*silencer, 0));
    EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.y, casing / 2, 1e-9) << c.diameter1;
    // The shell keeps its casing: hollow down to the connection only.
    ASSERT_TRUE(modeler.MakeProductBody(silencer.get(), MvAcisModeler::kShell, 0, false, false));
    EXPECT_NEAR(modeler.GetBody().volume(),
                PrismVolume(kFacets, casing / 2, 600 - 2 * kPullIn) -
                    PrismVolume(kFacets, c.voidDiameter / 2, 600 - 2 * kPullIn),
                1e-3)
        << c.diameter1;
  }
  // The bend silencer's void is its connection too (the real class).
  VCircBendSilencer bend;
  bend.SetData({{"diameter1", 200}, {"diameter2", 400}, {"length", 500}, {"angle", std::numbers::pi / 2}});
  ASSERT_TRUE(Pass(bend, -1));
  body_test::ExpectSameBody(modeler.GetBody(),
                            Expected([](MvAcisModeler& m) { m.MakeCircBend(199, 500, std::numbers::pi / 2); }),
                            "VCircBendSilencer");
}

TEST_F(MvCircDamperRowsTest, ARectangularToCircularSilencerIsABoxBoredThrough) {
  // (height, width, diameter, length)
  auto silencer = body_test::Undrawn<RowTestRectCircSilencer>({300, 500, 250, 1000});
  ASSERT_TRUE(Pass(*silencer, 10));
  ExpectExtents(modeler.GetBody(), {-500, -255, -155}, {500, 255, 155});
  // The bore is neither grown nor shrunk and opens both ends.
  ASSERT_TRUE(Pass(*silencer, -1));
  ExpectExtents(modeler.GetBody(), {-500.005 + kPullIn, -125, -125}, {500.005 - kPullIn, 125, 125});
}

TEST_F(MvCircDamperRowsTest, TheGateAndTheHatchPassTheirMeasuresOn) {
  // (diameter, length, length2, height1, height2, width)
  auto gate = std::make_unique<VCircSlidingGate>(200, 150, 500, 450, 260);
  gate->length2 = 40;
  ASSERT_TRUE(Pass(*gate, 0));
  body_test::ExpectSameBody(
      modeler.GetBody(), Expected([](MvAcisModeler& m) { m.MakeCircSlidingGate(200, 150, 40, 500, 450, 260); }),
      "plain gate");
  ASSERT_TRUE(Pass(*gate, 10));
  body_test::ExpectSameBody(
      modeler.GetBody(), Expected([](MvAcisModeler& m) { m.MakeCircSlidingGate(210, 150, 40, 500, 450, 260); }),
      "grown gate");
  // (diameter, height, width, length): the builder grows the sizes itself.
  auto hatch = std::make_unique<VCircInspectionHatch>(400, 80, 300, 150);
  ASSERT_TRUE(Pass(*hatch, 10));
  body_test::ExpectSameBody(
      modeler.GetBody(), Expected([](MvAcisModeler& m) { m.MakeCircInspectionHatch(400, 150, 300, 80, 10); }),
      "hatch");
}

TEST_F(MvCircDamperRowsTest, AFireDamperCarriesItsActuatorBoxInEveryPass) {
  // The box of nominal sizes (X, Y, Z) at x = l/2 − X above the casing allowance, in
  // the plain pass too, where it meets the casing's top edge.
  const struct {
    double diameter, length, x, y, z;
  } cases[] = {{200, 400, 100, 100, 200}, {150, 100, 25, 75, 150}};
  for (const auto& c : cases) {
    auto damper = std::make_unique<VCircFireDamper>(c.diameter, c.length);
    for (double g : {10.0, 0.0, -1.0}) {
      ASSERT_TRUE(Pass(*damper, g));
      // The box is sunk into the casing by the contact sink.
      const double casing = (c.diameter + g + 100) / 2,
                   bottom = c.diameter / 2 + 50 - MvCircBodyBranches::kContactSink;
      const body_test::Extents box =
          ExtentsOf(modeler.GetBody(), [&](const Point3d& p) { return p.y > casing + 1e-9; });
      const double middle = c.length / 2 - c.x;
      EXPECT_NEAR(box.max.y, bottom + c.y, 1e-9) << c.diameter << " " << g;
      EXPECT_NEAR(box.min.x, middle - c.x / 2, 1e-9) << c.diameter << " " << g;
      EXPECT_NEAR(box.max.x, middle + c.x / 2, 1e-9) << c.diameter << " " << g;
      EXPECT_NEAR(box.max.z, c.z / 2, 1e-9) << c.diameter << " " << g;
      EXPECT_NEAR(ExtentsOf(modeler.GetBody()).min.y, -casing, 1e-9);
    }
  }
}

std::string Code(MvCatalogueCodeRole role) { return std::string(CatalogueCode(role)); }

TEST_F(MvCircDamperRowsTest, ADamperCarriesTheShaftAndActuatorItsModelOrControlChooses) {
  // Ø200 at the size offset 10, length 400: the shaft stands 35 tolerances out of the
  // casing; the actuator box (sizes in mm: across, radial, along) sits on the shaft.
  constexpr double d = 210, l = 400;
  const double tol = MvGe::DistTol(), stub = 35 * tol;
  const struct {
    const char* what;
    std::unique_ptr<MvProduct> product;
    std::string model;
    int controlType;
    double shaft;       // its diameter in tolerances
    double radial;  // how far the box reaches out beyond the shaft, 0 for no box
    double w, u;    // its long side (along X, from −w/4; lying: along Z, from −3w/4) and its short one
    bool upright;
  } cases[] = {
      {"no model", std::make_unique<VCircShutoffDamper>(200, l), "", 0, 50, 0, 0, 0, true},
      {"a model of no box", std::make_unique<VCircShutoffDamper>(200, l), "CRD200-Q8", 0, 50, 0, 0, 0, true},
      {"a suffix", std::make_unique<VCircShutoffDamper>(200, l), "CRD200-" + Code(MvCatalogueCodeRole::ActuatorSuffix1), 0,
       50, 59, 116, 66, true},
      {"a suffix lying", std::make_unique<VCircShutoffDamper>(200, l),
       "CRD200-" + Code(MvCatalogueCodeRole::ActuatorSuffix4), 0, 50, 76, 191, 92, false},
      {"a model code", std::make_unique<VCircShutoffDamper>(200, l), Code(MvCatalogueCodeRole::ActuatorModel2), 0, 50, 84,
       104, 77, true},
      {"driven", std::make_unique<VCircShutoffDamper>(200, l), "CRD200-Q8", 2, 50, 70, 170, 150, true},
      {"driven, type 3", std::make_unique<VCircShutoffDamper>(200, l), "", 3, 50, 70, 170, 150, true},
      // A constant-air-volume damper is never driven: its own stub and its model's box.
      {"CAV", std::make_unique<VCircCAVDamper>(200, l), "", 3, 180, 0, 0, 0, true},
      {"CAV with a suffix", std::make_unique<VCircCAVDamper>(200, l),
       "CAV-" + Code(MvCatalogueCodeRole::ActuatorSuffix1), 2, 180, 59, 116, 66, true},
  };
  for (const auto& c : cases) {
    c.product->model = c.model;
    auto* controler = dynamic_cast<VFlowControler*>(c.product.get());
    ASSERT_NE(controler, nullptr);
    controler->setupKind = c.controlType;
    ASSERT_TRUE(Pass(*c.product, 10)) << c.what;
    const Body& body = modeler.GetBody();
    // The shaft: above the casing and below the box.
    const body_test::Extents shaft = ExtentsOf(body, [&](const Point3d& p) {
      return p.y > d / 2 + 1e-9 && p.y < d / 2 + stub - 1e-9;
    });
    EXPECT_NEAR(shaft.max.x, c.shaft * tol / 2, 1e-9) << c.what;
    EXPECT_NEAR(shaft.max.y, d / 2 + stub - kPullIn, 1e-9) << c.what;
    const body_test::Extents all = ExtentsOf(body);
    if (c.radial == 0) {
      EXPECT_NEAR(all.max.y, d / 2 + stub - kPullIn, 1e-9) << c.what;
      EXPECT_NEAR(all.max.x, l / 2 - kPullIn, 1e-9) << c.what;
      continue;
    }
    EXPECT_NEAR(all.max.y, d / 2 + stub + c.radial, 1e-9) << c.what;
    const body_test::Extents box = ExtentsOf(body, [&](const Point3d& p) { return p.y > d / 2 + stub + 1e-9; });
    if (c.upright) {
      EXPECT_NEAR(box.min.x, -c.w / 4, 1e-9) << c.what;
      EXPECT_NEAR(box.max.z, c.u / 2, 1e-9) << c.what;
    } else {
      EXPECT_NEAR(box.min.z, -3 * c.w / 4, 1e-9) << c.what;
      EXPECT_NEAR(box.max.x, c.u / 2, 1e-9) << c.what;
    }
  }
}

TEST_F(MvCircDamperRowsTest, ADamperIsThePlainCasingInTheVoidAndWithoutAccessories) {
  auto damper = std::make_unique<VCircShutoffDamper>(200, 400);
  damper->model = Code(MvCatalogueCodeRole::ActuatorModel1);
  ASSERT_TRUE(Pass(*damper, -1));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 99.5, 400 - 2 * kPullIn), 1e-6);
  modeler.omitAccessories = true;
  ASSERT_TRUE(Pass(*damper, 10));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 105, 400 - 2 * kPullIn), 1e-6);
  // The plan outlines ask for bodies without accessories.
  ASSERT_TRUE(modeler.MakeProductBody(damper.get(), MvAcisModeler::kPlain, 0, false, true));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 100, 400 - 2 * kPullIn), 1e-6);
}

TEST_F(MvCircDamperRowsTest, TheMeasureUnitDamperIsADamperOfItsFirstAndLastMeasures) {
  // [diameter1, diameter2, length]: the casing of diameter1 and length, its shaft and
  // actuator as any damper's; the measuring diameter2 does not show.
  VCircMeasureUnitDamper unit(200, 180, 400);
  VCircShutoffDamper damper(200, 400);
  for (double g : {10.0, -1.0}) {
    ASSERT_TRUE(Pass(damper, g));
    const Body expected = modeler.GetBody();
    ASSERT_TRUE(Pass(unit, g)) << g;
    body_test::ExpectSameBody(modeler.GetBody(), expected, "measure-unit damper");
  }
  // Only the measure unit publishes three values.
  auto cav = body_test::Undrawn<RowTestCAVDamper>({200, 180, 400});
  EXPECT_FALSE(Pass(*cav, 0));
}

TEST_F(MvCircDamperRowsTest, VAVUnitsCarryTheirControlBoxOutsideTheVoid) {
  // (diameter, length, height, width): the casing box, the control box on its −Y face.
  auto unitA = body_test::Undrawn<RowTestVAVunitA>({160, 900, 300, 600});
  ASSERT_TRUE(Pass(*unitA, 0));
  EXPECT_NEAR(modeler.GetBody().volume(), 300.0 * 600 * 900 + 100.0 * 100 * 300, 1e-3);
  ExpectExtents(modeler.GetBody(), {-450, -400, -150}, {450, 300, 150});
  ASSERT_TRUE(Pass(*unitA, -1));
  ExpectExtents(modeler.GetBody(), {-450, -299.5, -149.5}, {450, 299.5, 149.5});
  // (diameter, length): the box reaches a third of the diameter below the duct.
  auto unitB = body_test::Undrawn<RowTestVAVunitB>({300, 900});
  ASSERT_TRUE(Pass(*unitB, 10));
  ExpectExtents(modeler.GetBody(), {-450 + kPullIn, -250, -155}, {450 - kPullIn, 155, 155});
  ASSERT_TRUE(Pass(*unitB, -1));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 149.5, 900 - 2 * kPullIn), 1e-6);
}

TEST_F(MvCircDamperRowsTest, AnotherParameterCountGivesNoBody) {
  std::vector<std::unique_ptr<MvProduct>> products;
  products.push_back(body_test::Undrawn<RowTestSilencer>({250, 400}));
  products.push_back(body_test::Undrawn<RowTestRectCircSilencer>({300, 500, 250}));
  products.push_back(body_test::Undrawn<RowTestSlidingGate>({200, 150, 40, 500, 450}));
  products.push_back(body_test::Undrawn<RowTestInspectionHatch>({400, 150, 300}));
  products.push_back(body_test::Undrawn<RowTestFireDamper>({200}));
  products.push_back(body_test::Undrawn<RowTestCAVDamper>({200, 400, 1}));
  products.push_back(body_test::Undrawn<RowTestVAVunitA>({160, 900, 300}));
  products.push_back(body_test::Undrawn<RowTestVAVunitB>({300}));
  for (const auto& product : products) {
    modeler.MakeCenteredBox(1, 1, 1, AcGeMatrix3d::kIdentity);
    EXPECT_FALSE(Pass(*product, 0)) << product->IsA()->GetName();
    EXPECT_TRUE(modeler.GetBody().isNull()) << product->IsA()->GetName();
  }
}

}  // namespace
