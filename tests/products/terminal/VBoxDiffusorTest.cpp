// The diffusers under a plenum box: stretching the neck to a height, the spigot's drop of
// older records, the face turned by the box's rotation (and by its grip), and the one
// placement they allow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "body/MvDiffusorBoxGrip.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircDiffusorCircBox.h"
#include "products/terminal/VRectDiffusorCircBox.h"

namespace {

constexpr double kQuarter = std::numbers::pi / 2;

class VBoxDiffusorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.distanceTo(expected), 0, 1e-9) << actual.x << " " << actual.y << " " << actual.z;
}

void ExpectVector(const AcGeVector3d& actual, const AcGeVector3d& expected) {
  EXPECT_NEAR((actual - expected).length(), 0, 1e-12) << actual.x << " " << actual.y << " " << actual.z;
}

const MvCircJoint* JointZero(const MvProduct& product) {
  return dynamic_cast<const MvCircJoint*>(std::as_const(product.joints)[0u]);
}

// Heights 300 (box), 100 (neck), 20 and 10, the spigot 160 wide, its top 50 below the
// box's top, standing at z 2600: the top at 3030, the face at 2610.
std::unique_ptr<VCircDiffusorCircBox> StandingBox() {
  auto box = std::make_unique<VCircDiffusorCircBox>(160, 250, 400, 595, 300, 100, 20, 10, 50, 450, 80, 420, 225,
                                                    VTerminal::MaleJoint);
  box->situation.origin.z = 2600;
  return box;
}

TEST_F(VBoxDiffusorTest, AStretchedHeightGoesIntoTheNeck) {
  const struct {
    const char* name;
    VTerminal::HeightLocation location;
    double height;
    bool stretch;
    double neck, origin, top;
  } cases[] = {
      {"top up", VTerminal::HeightTop, 3200, true, 270, 2600, 3200},
      {"middle to 3000", VTerminal::HeightMiddle, 3000, true, 200, 2600, 3130},
      {"top too low", VTerminal::HeightTop, 2800, true, 0, 2470, 2800},
      {"middle too low", VTerminal::HeightMiddle, 2700, true, 0, 2500, 2830},
      {"face down", VTerminal::HeightBottom, 2500, true, 210, 2490, 3030},
      // Less than box and middle below the old top: the top rises above it.
      {"face too high", VTerminal::HeightBottom, 2950, true, 0, 2940, 3270},
      {"top, no stretch", VTerminal::HeightTop, 3200, false, 100, 2770, 3200},
      {"middle, no stretch", VTerminal::HeightMiddle, 3000, false, 100, 2700, 3130},
      {"face, no stretch", VTerminal::HeightBottom, 2500, false, 100, 2490, 2920},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<VCircDiffusorCircBox> box = StandingBox();
    ASSERT_EQ(box->GetHeight(VTerminal::HeightTop), 3030);
    ASSERT_EQ(box->GetHeight(VTerminal::HeightBottom), 2610);
    box->SetHeight(c.location, c.height, c.stretch);
    EXPECT_DOUBLE_EQ(box->height2, c.neck);
    EXPECT_DOUBLE_EQ(box->situation.origin.z, c.origin);
    EXPECT_DOUBLE_EQ(box->GetHeight(VTerminal::HeightTop), c.top);
    EXPECT_EQ(box->height1, 300) << "only the neck";
    EXPECT_EQ(box->height3, 20);
  }
  // Through the form with a placement, for the ceiling.
  const std::unique_ptr<VCircDiffusorCircBox> box = StandingBox();
  box->SetHeight(VTerminal::HeightTop, 3200, VTerminal::PlacementCeiling, true);
  EXPECT_EQ(box->height2, 270);
}

// The rectangular box stretches the same way; its middle lies distance2 below the top.
TEST_F(VBoxDiffusorTest, TheRectangularBoxStretchesByItsDistance2) {
  VRectDiffusorCircBox box(480, 440, 600, 90, 500, 450, 595, 200, 315, 350, 120, 25, 12, 260, 170,
                           VTerminal::MaleJoint);
  EXPECT_EQ(box.GetLocalHeight(VTerminal::HeightTop), 507);
  EXPECT_EQ(box.GetLocalHeight(VTerminal::HeightMiddle, VTerminal::PlacementWall), 337) << "every placement alike";
  EXPECT_EQ(box.GetLocalHeight(VTerminal::HeightBottom), 12);
  box.SetHeight(VTerminal::HeightMiddle, 1000, true);
  EXPECT_DOUBLE_EQ(box.height2, 1000 + 170 - (12 + 350 + 25));
  EXPECT_DOUBLE_EQ(box.GetHeight(VTerminal::HeightMiddle), 1000);
}

// The record of the circular box at the version: the box's sizes above with the spigot's
// top 40 below the box's top, the joint type 1, height5 from version 21 on.
std::string CircBoxRecord(int version) {
  const std::string combination = kit::DwgText("Plenum") + (version >= 501 ? kit::DwgDoubles({0.5}) : std::string());
  const std::string own = kit::DwgDoubles({160, 250, 400, 595}) +
                          kit::DwgDoubles({300, 100, 20, 10, 450, 80, 420, 225}) + kit::DwgInt(1) +
                          (version >= 21 ? kit::DwgDoubles({40}) : std::string());
  return terminal_test::RecordOf(version, {"VCircMale"}, terminal_test::TerminalPartOf(version) + combination + own);
}

TEST_F(VBoxDiffusorTest, OlderRecordsCentreTheSpigotInTheBox) {
  const struct {
    int version;
    double height5;
    double rotation;
  } cases[] = {{20, 70, 0}, {21, 40, 0}, {500, 40, 0}, {501, 40, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    VCircDiffusorCircBox box;
    box.boxRotation = 2;
    terminal_test::ReadDwgRecordInto(box, CircBoxRecord(c.version));
    EXPECT_EQ(box.height5, c.height5);
    EXPECT_EQ(box.combinationText, "Plenum");
    EXPECT_EQ(box.boxRotation, c.rotation);
    // The spigot's axis, the "Middle" grip and the centre lie height5 and half the
    // spigot below the box's top (430).
    const double middle = 430 - c.height5 - 80;
    ASSERT_NE(JointZero(box), nullptr);
    EXPECT_EQ(JointZero(box)->situation.origin.z, middle);
    EXPECT_EQ(box.GetLocalHeight(VTerminal::HeightMiddle), middle);
    EXPECT_EQ(box.GetCenter().z, middle);
    std::vector<MvGrip> grips;
    box.GetLocalGripPoints(grips);
    ASSERT_EQ(grips.size(), 3u);
    EXPECT_EQ(grips[1].name, "Middle");
    EXPECT_EQ(grips[1].point.z, middle);
  }
}

VRectDiffusorCircBox RectBox() {
  return VRectDiffusorCircBox(480, 440, 600, 90, 500, 450, 595, 200, 315, 350, 120, 25, 12, 260, 170,
                              VTerminal::FemaleJoint);
}

TEST_F(VBoxDiffusorTest, TheBoxsRotationTurnsTheFaceAndTheMiddleBoxOnly) {
  VRectDiffusorCircBox straight = RectBox();
  VRectDiffusorCircBox turned = RectBox();
  turned.boxRotation = kQuarter;
  const std::vector<MvSituation> before = terminal_test::LinkPlacements(straight);
  const std::vector<MvSituation> after = terminal_test::LinkPlacements(turned);
  ASSERT_EQ(after.size(), 5u) << "face, middle box, neck, box, spigot";
  for (std::size_t link : {0u, 1u}) {
    SCOPED_TRACE(link);
    ExpectPoint(after[link].origin, before[link].origin);
    ExpectVector(after[link].xAxis, AcGeVector3d(0, 1, 0));
    ExpectVector(after[link].yAxis, AcGeVector3d(-1, 0, 0));
  }
  for (std::size_t link : {2u, 3u, 4u}) {
    SCOPED_TRACE(link);
    ExpectPoint(after[link].origin, before[link].origin);
    ExpectVector(after[link].xAxis, before[link].xAxis);
    ExpectVector(after[link].yAxis, before[link].yAxis);
  }
  // The neck on the face and the middle box.
  ExpectPoint(after[2].origin, AcGePoint3d(0, 0, 37));
  // The spigot from the box's +x wall.
  ExpectPoint(after[4].origin, AcGePoint3d(240, 0, 337));

  ASSERT_NE(JointZero(turned), nullptr);
  EXPECT_EQ(JointZero(turned)->GetClassName(), "VCircFemale");
  ExpectPoint(JointZero(turned)->situation.origin, AcGePoint3d(330, 0, 337));
  ExpectPoint(JointZero(turned)->situation.origin, JointZero(straight)->situation.origin);

  std::vector<MvGrip> grips;
  turned.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 4u);
  EXPECT_EQ(grips[3].name, "Corner");
  // The corner (-297.5, -300), a quarter turn on.
  ExpectPoint(grips[3].point, AcGePoint3d(300, -297.5, 12));
  std::vector<MvGrip> straightGrips;
  straight.GetLocalGripPoints(straightGrips);
  ExpectPoint(straightGrips[3].point, AcGePoint3d(-297.5, -300, 12));
  for (std::size_t grip = 0; grip < 3; ++grip) ExpectPoint(grips[grip].point, straightGrips[grip].point);

  // The host's rotation grip dragged to local (-100, 0, z) gives the same quarter turn.
  VRectDiffusorCircBox dragged = RectBox();
  dragged.situation.origin = AcGePoint3d(1000, 2000, 2600);
  AcGePoint3d point(1000 - 100, 2000, 2650);
  MoveDiffusorBoxRotationGrip(&dragged, point);
  EXPECT_NEAR(dragged.boxRotation, kQuarter, 1e-12);
  const std::vector<MvSituation> byGrip = terminal_test::LinkPlacements(dragged);
  ASSERT_EQ(byGrip.size(), after.size());
  for (std::size_t link = 0; link < after.size(); ++link) {
    SCOPED_TRACE(link);
    ExpectVector(byGrip[link].xAxis, after[link].xAxis);
    ExpectVector(byGrip[link].yAxis, after[link].yAxis);
  }
  AcGePoint3d grip;
  ASSERT_TRUE(GetDiffusorBoxRotationGrip(&dragged, grip));
  // Half of width3 along y, turned.
  ExpectPoint(grip, AcGePoint3d(-300, 0, 0));
}

// The face plate's box turned a quarter: 600 along x becomes 600 along y.
TEST_F(VBoxDiffusorTest, TheTurnedFaceShowsInTheBody) {
  VRectDiffusorCircBox turned = RectBox();
  turned.length4 = 700;
  turned.boxRotation = kQuarter;
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(turned, low, high));
  EXPECT_NEAR(low.y, -350, 1e-6) << "the face's length along y";
  EXPECT_NEAR(low.x, -300, 1e-6) << "its width along x";
  EXPECT_NEAR(high.x, 330, 1e-6) << "the spigot's end";
  EXPECT_NEAR(high.z, 507, 1e-6);
}

TEST_F(VBoxDiffusorTest, BothHangFromACeilingOnly) {
  const std::unique_ptr<VCircDiffusorCircBox> circular = StandingBox();
  VRectDiffusorCircBox rectangular = RectBox();
  for (VTerminal* box : {static_cast<VTerminal*>(circular.get()), static_cast<VTerminal*>(&rectangular)}) {
    SCOPED_TRACE(box->GetClassName());
    box->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(box->GetCurrentPlacement(), VTerminal::PlacementCeiling) << "whatever the placement";
    EXPECT_FALSE(box->RotateToPlacement(VTerminal::PlacementWall));
    EXPECT_FALSE(box->RotateToPlacement(VTerminal::PlacementFloor));
    EXPECT_TRUE(box->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, 1))) << "not turned";
    EXPECT_TRUE(box->RotateToPlacement(VTerminal::PlacementCeiling));
    EXPECT_EQ(box->GetHeightLocation(), VTerminal::HeightBottom);
  }
}

TEST_F(VBoxDiffusorTest, TheCircularBoxsBodyReachesFromTheFaceToTheSpigot) {
  const std::unique_ptr<VCircDiffusorCircBox> box = StandingBox();
  box->situation.origin.z = 0;
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(*box, low, high));
  ExpectPoint(low, AcGePoint3d(-297.5, -297.5, 0));
  // The spigot ends at the joint.
  ExpectPoint(high, AcGePoint3d(305, 297.5, 430));
  std::vector<MvGrip> grips;
  box->GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 3u);
  EXPECT_EQ(grips[0].name, "Bottom");
  ExpectPoint(grips[0].point, AcGePoint3d(0, 0, 10));
  EXPECT_EQ(grips[2].name, "Top");
  ExpectPoint(grips[2].point, AcGePoint3d(0, 0, 430));
}

}  // namespace
