// The body entry: the passes of each mode, the shell void, the collars and flange
// frames at the joints and the placement in the product's situation, on test products
// that draw themselves as a box grown by the size offset.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "catalogue/MvProportions.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "product/VRectFlanged.h"
#include "settings/MvRegUnits.h"

namespace {

using AModeler::Point3d;
using body_test::ExtentsOf;
using Passes = std::vector<std::pair<double, double>>;

// The test product's box: 100 high (Z), 200 wide (Y), 300 long (X).
double BoxVolume(double grow) { return (100 + grow) * (200 + grow) * 300; }

class MvProductBodyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }

  // Insulation of one segment with the given external and internal thickness.
  static void Insulate(MvProduct& product, double external, double internal) {
    product.insulation = std::make_unique<MvInsulation>();
    MvInsulationSegment& segment = product.insulation->segments.emplace_back();
    if (external > 0) segment.AddLayer(external, true, "");
    if (internal > 0) segment.AddLayer(internal, false, "");
  }

  MvAcisModeler modeler;
};

TEST_F(MvProductBodyTest, EachModeRunsItsPasses) {
  // (mode, external, internal, x) -> result, the (sizeOffset, lengthOffset) of each pass,
  // and the volume of the body.
  const struct {
    int mode;
    double external, internal, x;
    bool built;
    Passes passes;
    double volume;
  } cases[] = {
      {2, 0, 0, 0, true, {{0, 0}}, BoxVolume(0)},
      {2, 0, 0, 7, true, {{7, 0}}, BoxVolume(7)},
      {3, -1, 0, 0, true, {{0, 0}}, BoxVolume(0)},  // no insulation: the plain body
      {3, 20, 0, 7, true, {{47, 0}}, BoxVolume(47)},
      {1, -1, 0, 0, false, {}, 0},                   // no insulation
      {1, 0, 10, 0, false, {}, 0},                   // no external thickness
      {1, 20, 0, 7, true, {{47, 0}}, BoxVolume(47)},
      {0, 20, 0, 0, false, {}, 0},                   // no internal thickness
      {0, 0, 10, 7, true, {{-13, 0}}, BoxVolume(-13)},
      {4, 20, 0, 7, true, {{-1, 1}, {0, 0}}, BoxVolume(0) - BoxVolume(-1)},
      {5, 20, 0, 7, true, {{-1, 1}, {47, 0}}, BoxVolume(47) - BoxVolume(-1)},
      {5, -1, 0, 7, true, {{-1, 1}, {7, 0}}, BoxVolume(7) - BoxVolume(-1)},
      {6, 20, 10, 0, false, {}, 0},
      {-1, 20, 10, 0, false, {}, 0},
  };
  for (const auto& c : cases) {
    BodyTestProduct product;
    if (c.external >= 0) Insulate(product, c.external, c.internal);
    EXPECT_EQ(modeler.MakeProductBody(&product, c.mode, c.x, false, false), c.built) << c.mode;
    EXPECT_EQ(product.passes, c.passes) << c.mode;
    if (c.built) {
      EXPECT_NEAR(modeler.GetBody().volume(), c.volume, 1e-6) << c.mode;
    }
  }
}

TEST_F(MvProductBodyTest, ShellsOfTheListedKindsKeepTheOuterBody) {
  BodyTestTerminal terminal;
  Insulate(terminal, 20, 0);
  ASSERT_TRUE(modeler.MakeProductBody(&terminal, 5, 7, false, false));
  EXPECT_EQ(terminal.passes, (Passes{{-1, 1}, {47, 0}}));
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(47), 1e-6);
  // Mode 4 has no such list.
  ASSERT_TRUE(modeler.MakeProductBody(&terminal, 4, 7, false, false));
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0) - BoxVolume(-1), 1e-6);
}

TEST_F(MvProductBodyTest, TooFewFacetsOrNoProductGiveNothing) {
  BodyTestProduct product;
  modeler.SetResolution(3);
  EXPECT_FALSE(modeler.MakeProductBody(&product, 2, 0, false, true));
  EXPECT_TRUE(product.passes.empty());  // not even a class that draws itself is asked
  EXPECT_TRUE(modeler.omitAccessories);  // stored before anything else
  modeler.SetResolution(4);
  EXPECT_FALSE(modeler.MakeProductBody(nullptr, 2, 0, false, false));
  EXPECT_FALSE(modeler.omitAccessories);
  EXPECT_TRUE(modeler.MakeProductBody(&product, 2, 0, false, false));
}

TEST_F(MvProductBodyTest, BadGeometryIsRepairedOnTheProductOrRefused) {
  BodyTestProduct repairable;
  repairable.geometryOK = false;
  EXPECT_TRUE(modeler.MakeProductBody(&repairable, 2, 0, false, false));
  EXPECT_EQ(repairable.repairs, 1);
  EXPECT_TRUE(repairable.geometryOK);  // the product itself was changed

  BodyTestProduct broken;
  broken.geometryOK = false;
  broken.repairable = false;
  EXPECT_FALSE(modeler.MakeProductBody(&broken, 2, 0, false, false));
  EXPECT_EQ(broken.repairs, 1);
  EXPECT_TRUE(broken.passes.empty());

  BodyTestProduct sound;
  EXPECT_TRUE(modeler.MakeProductBody(&sound, 2, 0, false, false));
  EXPECT_EQ(sound.repairs, 0);
}

TEST_F(MvProductBodyTest, TheBodyIsPlacedByTheSituation) {
  BodyTestProduct product;
  product.situation = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  ASSERT_TRUE(modeler.MakeProductBody(&product, 2, 0, false, false));
  const body_test::Extents e = ExtentsOf(modeler.GetBody());
  EXPECT_NEAR(e.min.x, 900, 1e-9);
  EXPECT_NEAR(e.max.x, 1100, 1e-9);
  EXPECT_NEAR(e.min.y, -150, 1e-9);
  EXPECT_NEAR(e.max.y, 150, 1e-9);
  EXPECT_NEAR(e.min.z, -50, 1e-9);
  EXPECT_NEAR(e.max.z, 50, 1e-9);
}

// A new joint of the product at the index, in place of one the product made itself.
template <class Joint>
Joint* AddJoint(MvProduct& product, int index, const MvSituation& situation, double height, double width) {
  auto* joint = new Joint;
  joint->situation = situation;
  joint->dimension.Set(height, width);
  product.joints.Delete(index);
  EXPECT_TRUE(product.joints.Insert(joint, index));
  return joint;
}

// Local x = 2000 facing +X, far from the product's box.

const MvSituation kFarEnd(AcGePoint3d(2000, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));

bool FarPart(const Point3d& p) { return p.x > 1000; }

TEST_F(MvProductBodyTest, FlatOvalJointsGetASleeveUnlessBreakableAndAlwaysARing) {
  const MvProportionValues& proportions = MvProduct::pProportions->Values();
  ASSERT_DOUBLE_EQ(proportions.foFlangeThickness, 6.35);
  ASSERT_DOUBLE_EQ(proportions.foFlangeCollar, 76.2);
  ASSERT_DOUBLE_EQ(proportions.foConnectorThickness, 10.0);
  // The flat ovals of resolution 8: 100 high, 300 wide, and the ring 10.01 larger.
  const double sleeveArea = 200 * 100 + body_test::PolygonArea(8, 50);
  const double ringArea = 200 * 110.01 + body_test::PolygonArea(8, 110.01 / 2);
  for (bool breakable : {false, true}) {
    BodyTestProduct product;
    product.breakable = breakable;
    AddJoint<MvFlatOvalJoint>(product, 0, kFarEnd, 100, 300);
    ASSERT_TRUE(modeler.MakeProductBody(&product, 2, 0, true, false));
    const body_test::Extents collar = ExtentsOf(modeler.GetBody(), FarPart);
    EXPECT_NEAR(collar.min.x, breakable ? 2000 - 6.35 : 2000 - 82.56, 1e-9);
    EXPECT_NEAR(collar.max.x, 2000, 1e-9);
    EXPECT_NEAR(collar.max.y, 310.01 / 2, 1e-9);
    EXPECT_NEAR(collar.max.z, 110.01 / 2, 1e-9);
    const double sleeve = breakable ? 0.0 : sleeveArea * 76.21;
    EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0) + sleeve + ringArea * 6.35, 1e-4) << breakable;
    if (!breakable) {
      // The sleeve has the joint's own size and ends where the ring begins.
      const body_test::Extents s =
          ExtentsOf(modeler.GetBody(), [](const Point3d& p) { return p.x > 1000 && p.x < 2000 - 6.36; });
      EXPECT_NEAR(s.max.y, 150, 1e-9);
      EXPECT_NEAR(s.max.z, 50, 1e-9);
    }
  }
  // Without withFlanges the joints add nothing.
  BodyTestProduct product;
  AddJoint<MvFlatOvalJoint>(product, 0, kFarEnd, 100, 300);
  ASSERT_TRUE(modeler.MakeProductBody(&product, 2, 0, false, false));
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0), 1e-6);
}

TEST_F(MvProductBodyTest, WithoutAProportionsTableFlatOvalJointsGetNoCollars) {
  // The collar sizes are the table's: with none loaded the body is the product's alone.
  MvProportions* const table = std::exchange(MvProduct::pProportions, nullptr);
  BodyTestProduct product;
  AddJoint<MvFlatOvalJoint>(product, 0, kFarEnd, 100, 300);
  const bool built = modeler.MakeProductBody(&product, 2, 0, true, false);
  MvProduct::pProportions = table;
  ASSERT_TRUE(built);
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0), 1e-6);
}

// The flange frame of a flanged joint: its growth f, its thickness t, the joint's size.
struct Frame {
  double f, t, h, w;
  double Plate() const { return (h + f) * (w + f) * t; }
  double Open() const { return Plate() - h * w * t; }
};

Frame FrameOf(VRectFlanged& joint) {
  return {MvRegUnits::MeasureValue(2 * joint.GetFlangeLength()),
          MvRegUnits::MeasureValue(joint.GetFlangeThickness()), joint.dimension.GetHeight(),
          joint.dimension.GetWidth()};
}

TEST_F(MvProductBodyTest, FlangeFramesArePlatesInModesZeroToTwoAndOpenInThreeToFive) {
  for (int mode : {0, 1, 2, 3, 4, 5}) {
    BodyTestProduct product;
    Insulate(product, 20, 10);
    auto* joint = AddJoint<VRectFlanged>(product, 0, kFarEnd, 100, 200);
    joint->SetFlangeType(1);
    ASSERT_GT(joint->GetFlangeLength(), 0);
    const Frame frame = FrameOf(*joint);
    ASSERT_TRUE(modeler.MakeProductBody(&product, mode, 0, true, false));
    const body_test::Extents e = ExtentsOf(modeler.GetBody(), FarPart);
    EXPECT_NEAR(e.min.x, 2000 - frame.t, 1e-9);
    EXPECT_NEAR(e.max.x, 2000, 1e-9);
    EXPECT_NEAR(e.max.y, (200 + frame.f) / 2, 1e-9);  // the frame does not grow
    EXPECT_NEAR(e.max.z, (100 + frame.f) / 2, 1e-9);
    const double volume = modeler.GetBody().volume();
    const double frameVolume = mode <= 2 ? frame.Plate() : frame.Open();
    // The passes grow the box by −2·10 (mode 0), 2·20 (modes 1, 3, 5) or nothing.
    const double boxes[] = {BoxVolume(-20), BoxVolume(40), BoxVolume(0), BoxVolume(40),
                            BoxVolume(0) - BoxVolume(-1), BoxVolume(40) - BoxVolume(-1)};
    const double box = boxes[mode];
    EXPECT_NEAR(volume, box + frameVolume, 1e-4) << mode;
  }
}

TEST_F(MvProductBodyTest, JointsWithoutAFlangeLengthGetNoFrame) {
  BodyTestProduct product;
  auto* joint = AddJoint<VRectFlanged>(product, 0, kFarEnd, 100, 200);
  joint->SetFlangeType(0);
  ASSERT_EQ(joint->GetFlangeLength(), 0);
  ASSERT_TRUE(modeler.MakeProductBody(&product, 3, 0, true, false));
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0), 1e-6);
}

TEST_F(MvProductBodyTest, OnlyThePlenumChamberItselfHasNoFrames) {
  // A plenum chamber in the registry's eyes (its own class descriptor), drawn as the box.
  body_test::BodyTestBehaviour<VPlenumChamber> chamber;
  BodyTestPlenum subclass;
  for (MvProduct* product : {static_cast<MvProduct*>(&chamber), static_cast<MvProduct*>(&subclass)}) {
    auto* joint = AddJoint<VRectFlanged>(*product, 0, kFarEnd, 100, 200);
    joint->SetFlangeType(1);
    const Frame frame = FrameOf(*joint);
    ASSERT_TRUE(modeler.MakeProductBody(product, 2, 0, true, false));
    const double expected = product == &chamber ? BoxVolume(0) : BoxVolume(0) + frame.Plate();
    EXPECT_NEAR(modeler.GetBody().volume(), expected, 1e-4) << product->GetClassName();
  }
}

TEST_F(MvProductBodyTest, ABranchMovesOnlyTheFrameOfItsFirstJoint) {
  BodyTestRectBranch branch;
  // Joint 0 faces −X with its Y axis along +Z; joint 1 faces +X.
  AddJoint<VRectFlanged>(branch, 0, MvSituation(AcGePoint3d(-2000, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1)),
                         100, 200)
      ->SetFlangeType(1);
  AddJoint<VRectFlanged>(branch, 1, kFarEnd, 100, 200)->SetFlangeType(1);
  ASSERT_TRUE(modeler.MakeProductBody(&branch, 2, 0, true, false));
  const body_test::Extents first = ExtentsOf(modeler.GetBody(), [](const Point3d& p) { return p.x < -1000; });
  const body_test::Extents second = ExtentsOf(modeler.GetBody(), FarPart);
  EXPECT_NEAR((first.min.z + first.max.z) / 2, 50, 1e-9);
  EXPECT_NEAR((first.min.y + first.max.y) / 2, 0, 1e-9);
  EXPECT_NEAR((second.min.z + second.max.z) / 2, 0, 1e-9);
  EXPECT_NEAR((second.min.y + second.max.y) / 2, 0, 1e-9);
  // Another product keeps the first frame centred.
  BodyTestProduct plain;
  AddJoint<VRectFlanged>(plain, 0, MvSituation(AcGePoint3d(-2000, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1)),
                         100, 200)
      ->SetFlangeType(1);
  ASSERT_TRUE(modeler.MakeProductBody(&plain, 2, 0, true, false));
  const body_test::Extents centred = ExtentsOf(modeler.GetBody(), [](const Point3d& p) { return p.x < -1000; });
  EXPECT_NEAR((centred.min.z + centred.max.z) / 2, 0, 1e-9);
}

TEST_F(MvProductBodyTest, AFireDamperGivesItsSlabToTheFrame) {
  // The joint, smaller than the box, sits on the box's +X end face, so the frame's slab
  // lies in the box's end.
  const MvSituation endFace(AcGePoint3d(150, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  BodyTestFireDamper damper;
  auto* joint = AddJoint<VRectFlanged>(damper, 0, endFace, 80, 180);
  joint->SetFlangeType(1);
  const Frame frame = FrameOf(*joint);
  const double slab = 100 * 200 * frame.t;
  // The open frame of mode 3 shows it: the damper lost its whole end slab (the cutter is
  // wider than its body) and keeps only the frame there.
  ASSERT_TRUE(modeler.MakeProductBody(&damper, 3, 0, true, false));
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0) - slab + frame.Open(), 1e-4);
  // Any other product keeps its body in the slab and has the frame united with it.
  BodyTestProduct plain;
  AddJoint<VRectFlanged>(plain, 0, endFace, 80, 180)->SetFlangeType(1);
  ASSERT_TRUE(modeler.MakeProductBody(&plain, 2, 0, true, false));
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0) + frame.Plate() - slab, 1e-4);
}

TEST_F(MvProductBodyTest, AFlangedDuctHasOpenFramesAroundItsEnds) {
  // The usual flanged product: the frames' openings are the body's own section, and
  // the frames' slabs lie in the body's ends.
  BodyTestProduct duct;
  AddJoint<VRectFlanged>(duct, 0, MvSituation(AcGePoint3d(-150, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)),
                         100, 200)
      ->SetFlangeType(1);
  auto* joint = AddJoint<VRectFlanged>(duct, 1, MvSituation(AcGePoint3d(150, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)),
                                       100, 200);
  joint->SetFlangeType(1);
  const Frame frame = FrameOf(*joint);
  ASSERT_TRUE(modeler.MakeProductBody(&duct, 3, 0, true, false));
  EXPECT_NEAR(modeler.GetBody().volume(), BoxVolume(0) + 2 * frame.Open(), 1e-4);
  const body_test::Extents e = ExtentsOf(modeler.GetBody());
  EXPECT_NEAR(e.max.y, (200 + frame.f) / 2, 1e-9);
  EXPECT_NEAR(e.min.x, -150, 1e-9);
  EXPECT_NEAR(e.max.x, 150, 1e-9);
}

}  // namespace
