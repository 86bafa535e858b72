// The diffusers with a side connection: the side diffuser's own dimension name, the
// cylindrical diffuser's spigot, the rectangular connection that has no length, and the
// one placement all of them (and the net silencer) allow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "calc/MvDiagram.h"
#include "joint/MvCircJoint.h"
#include "joint/MvRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircDiffusorCircCyl.h"
#include "products/terminal/VCircNetSilencer.h"
#include "products/terminal/VRectDiffusorCircSide.h"
#include "products/terminal/VRectDiffusorRectSide.h"
#include "settings/MvRegUnits.h"

namespace {

// Checks diffusers connected from the side: the dimension name built from the stored name, the
// damper position and a pressure, then the geometry of the cylindrical and rectangular types, and
// the placement that stays a ceiling whatever the axes say. The classes are built once, before the
// first test of the suite. The name tests put a diagram with fixed answers into the diffuser,
// which isolates the choice of pressure and the text handling from real curves.
class VSideDiffusorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// A diagram of damper positions -1 and 3 (so no free configuration) whose lowest
// pressure and closest position are set; it notes the pressure it was asked about.
class FixedDiagram : public MvDiagram {
 public:
  // The two curves, at -1 and 3, are what makes the diffuser add a position to its name. With a
  // single curve, or with one at 0 as well, the stored name is left alone.
  FixedDiagram(double lowest, int closest) : lowest(lowest), closest(closest) {
    SetPressure(-1, 1, 2);
    SetPressure(3, 2, 2);
  }
  using MvDiagram::GetClosestPosition;
  using MvDiagram::MinPressure;
  // An override hides the base's other overloads of the same name, so the using lines above bring
  // them back into view.
  double MinPressure(double) const override { return lowest; }
  int GetClosestPosition(double, double pressure, double& pressureOut) const override {
    // Noted before rounding, so a test can see that the lookup gets 12.4 and not the 12 shown in
    // the name.
    asked = pressure;
    pressureOut = pressure;
    return closest;
  }

  double lowest;
  int closest;
  // Mutable because the lookup that writes it is const. The -1 stays when no lookup takes place.
  mutable double asked = -1;
};

// The stored name is cut at its third dash if at least two characters follow it, and otherwise
// stays whole. With a pressure, the position is appended directly and the rounded pressure after a
// dash: ABCD-400-160-1-X becomes ABCD-400-160, then 3, then -12-X. Without a pressure, -X-X-X is
// appended. A locked damper takes the restriction's 30 over the diagram's 12.4. An unlocked one
// takes only its damping, so a damping of 0 means no pressure even with a restriction present.
TEST_F(VSideDiffusorTest, TheSideDiffusersNameCarriesItsDamperPositionAndPressure) {
  const struct {
    const char* name;
    const char* stored;
    double lowest;      // the diagram's at the flow
    int setupKind;      // 0: the damper unlocked
    double damping;     // pressureDrop
    double restricted;  // the restriction's lowest pressure, 0: none
    const char* expected;
    double asked;  // the pressure the position was looked up for; -1: none
  } cases[] = {
      {"a lowest pressure", "ABCD-400-160-1-X", 12.4, 1, 0, 0, "ABCD-400-1603-12-X", 12.4},
      {"half a pascal rounds away", "ABCD-400-160-1-X", 12.5, 1, 0, 0, "ABCD-400-1603-13-X", 12.5},
      {"no pressure", "ABCD-400-160-1-X", 0, 1, 0, 0, "ABCD-400-160-X-X-X", -1},
      {"dash second to last", "AB-CD-EF-G", 0, 1, 0, 0, "AB-CD-EF-G-X-X-X", -1},
      {"dash last", "AB-CD-EFG-", 0, 1, 0, 0, "AB-CD-EFG--X-X-X", -1},
      {"two characters after", "AB-CD-EF-GH", 0, 1, 0, 0, "AB-CD-EF-X-X-X", -1},
      {"two dashes", "ABCD-400-160", 12.4, 1, 0, 0, "ABCD-400-1603-12-X", 12.4},
      {"the restriction's", "ABCD-400-160-1-X", 12.4, 1, 0, 30, "ABCD-400-1603-30-X", 30},
      {"unlocked: the damping", "ABCD-400-160-1-X", 12.4, 0, 25, 30, "ABCD-400-1603-25-X", 25},
      {"unlocked without damping", "ABCD-400-160-1-X", 12.4, 0, 0, 30, "ABCD-400-160-X-X-X", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VRectDiffusorCircSide diffuser;
    diffuser.productSizeName = c.stored;
    diffuser.flow = 50;
    diffuser.setupKind = c.setupKind;
    diffuser.pressureDrop = c.damping;
    auto diagram = std::make_unique<FixedDiagram>(c.lowest, 3);
    // Taken before the move: the diffuser then owns the diagram, and this pointer is good only
    // while the diffuser keeps it.
    const FixedDiagram* asked = diagram.get();
    diffuser.diagram = std::move(diagram);
    if (c.restricted > 0) {
      diffuser.restriction = std::make_unique<MvRestriction>();
      diffuser.restriction->SetData(50, c.restricted, 80, 1, 2, 1, 2);
    }
    EXPECT_EQ(diffuser.GetDimensionName(), c.expected);
    EXPECT_EQ(diffuser.productSizeName, c.stored) << "the stored name is a key of the drawing: it stays";
    EXPECT_DOUBLE_EQ(asked->asked, c.asked);
    // A name written back to the diffuser would grow at the second call: ABCD-400-1603-12-X would
    // turn into ABCD-400-16033-12-X.
    EXPECT_EQ(diffuser.GetDimensionName(), c.expected) << "asked again";
  }
}

// Free configurations keep the stored name whole.
TEST_F(VSideDiffusorTest, AFreeConfigurationKeepsItsStoredName) {
  VRectDiffusorCircSide diffuser;
  diffuser.productSizeName = "ABCD-400-160-1-X";
  EXPECT_EQ(diffuser.GetDimensionName(), "ABCD-400-160-1-X") << "no diagram";
  auto single = std::make_unique<MvDiagram>();
  single->SetPressure(-1, 1, 2);
  diffuser.diagram = std::move(single);
  EXPECT_EQ(diffuser.GetDimensionName(), "ABCD-400-160-1-X") << "one curve";
  diffuser.diagram = std::make_unique<FixedDiagram>(12.4, 3);
  // The same diagram adds a position in the test above. This one extra curve is enough to make the
  // configuration free, although a lowest pressure of 12.4 is still on offer.
  diffuser.diagram->SetPressure(0, 1, 2);
  EXPECT_EQ(diffuser.GetDimensionName(), "ABCD-400-160-1-X") << "a position of 0 before the last";
}

// The joint's x is the body's radius plus the spigot beyond the wall: 300 / 2 + 50 = 200. Its z is
// half the height, 400 / 2 = 200, which is also the middle height. On the other side the body ends
// at its radius, -150.
TEST_F(VSideDiffusorTest, TheCylindricalSpigotRunsFromTheAxisThroughTheWall) {
  VCircDiffusorCircCyl diffuser(125, 300, 50, 400, VTerminal::FemaleJoint);
  EXPECT_EQ(diffuser.distance, 200) << "half the height";
  const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(diffuser.joints)[0u]);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VCircFemale");
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(200, 0, 200)));
  EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightTop), 400);
  EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightMiddle, VTerminal::PlacementFloor), 200);
  EXPECT_EQ(diffuser.GetHeightLocation(), VTerminal::HeightMiddle);
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(diffuser, low, high));
  EXPECT_NEAR(high.x, 200, 1e-9) << "the spigot ends at the joint";
  EXPECT_NEAR(high.z, 400, 1e-9);
  EXPECT_NEAR(low.x, -150, 1e-9);
}

// The connection box, 0 long along x, is listed but not built.
TEST_F(VSideDiffusorTest, TheRectangularConnectionLiesOnTheWall) {
  VRectDiffusorRectSide diffuser;
  diffuser.SetData({{"height", 500},
                    {"height2", 50},
                    {"minor", 200},
                    {"major", 400},
                    {"length1", 600},
                    {"length2", 560},
                    {"width1", 595},
                    {"width2", 550}});
  const auto* joint = dynamic_cast<const MvRectJoint*>(std::as_const(diffuser.joints)[0u]);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VRectFlanged");
  EXPECT_EQ(joint->dimension.GetWidth(), 400);
  EXPECT_EQ(joint->dimension.GetHeight(), 200);
  // The x is half of length2, 560 / 2 = 280, which is the wall of the body and not the edge of the
  // wider face plate. The z has to agree with the middle height and the "Middle" grip below.
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(280, 0, 350)));
  // Indexed by the enumerator itself, so the values have to stand in the order top, middle,
  // bottom.
  const double heights[] = {500, 350, 0};
  for (VTerminal::HeightLocation location : {VTerminal::HeightTop, VTerminal::HeightMiddle, VTerminal::HeightBottom})
    EXPECT_EQ(diffuser.GetLocalHeight(location), heights[location]) << location;
  std::vector<MvGrip> grips;
  diffuser.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  EXPECT_EQ(grips[0].name, "Middle");
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(0, 0, 350)));
  EXPECT_EQ(grips[1].name, "Bottom");

  const std::string list = diffuser.List();
  EXPECT_NE(list.find("\n  Box              Height:      10.00        Width:   595.00  Length:   600.00"),
            std::string::npos)
      << list;
  // The plate's 10 comes off the total height, which leaves 500 - 10 = 490 for the body.
  EXPECT_NE(list.find("\n  Box              Height:     490.00        Width:   550.00  Length:   560.00"),
            std::string::npos);
  EXPECT_NE(list.find("\n  Box              Height:     200.00        Width:   400.00  Length:     0.00"),
            std::string::npos)
      << "the connection";
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(diffuser, low, high));
  EXPECT_NEAR(high.x, 300, 1e-9) << "the face plate; nothing beyond the wall";
  EXPECT_NEAR(high.z, 500, 1e-9);
  // With the plate cut to 400 it reaches only x 200, so the body's wall at 280 becomes the
  // outermost part. This shows that the connection adds nothing beyond the wall.
  diffuser.length1 = 400;
  ASSERT_TRUE(terminal_test::BodyBox(diffuser, low, high));
  EXPECT_NEAR(high.x, 280, 1e-9) << "the body's wall";
}

// A record older than version 12 does not make the joint anew either: a joint of the
// family the diffuser holds is only placed.
TEST_F(VSideDiffusorTest, TheRectangularDiffuserNeverMakesItsJointAnew) {
  VRectDiffusorRectSide written;
  written.SetData({{"height", 500}, {"height2", 50}, {"minor", 200}, {"major", 400}, {"length2", 560}});
  // Cuts the terminal part off the front of the written items by the length that part has at
  // version 600. What remains is the class's own fields, which can then follow a terminal part of
  // version 11.
  const std::string own =
      terminal_test::ItemsAfterProductPart(written).substr(terminal_test::TerminalPartOf(600).size());
  VRectDiffusorRectSide read;
  read.joints[0u]->systemType = "kept";
  terminal_test::ReadDwgRecordInto(read, terminal_test::RecordOf(11, {}, terminal_test::TerminalPartOf(11) + own));
  EXPECT_EQ(read.joints[0u]->systemType, "kept");
  // The mark alone would also survive a read that did nothing, so the position shows that the kept
  // joint was placed by the sizes read: 560 / 2 = 280.
  EXPECT_TRUE(read.joints[0u]->situation.origin.isEqualTo(AcGePoint3d(280, 0, 350)));
}

TEST_F(VSideDiffusorTest, SideDiffusersAndTheSilencerHangFromACeilingOnly) {
  VRectDiffusorCircSide side;
  VCircDiffusorCircCyl cylinder;
  VRectDiffusorRectSide rectangular;
  VCircNetSilencer silencer;
  for (VTerminal* terminal : std::vector<VTerminal*>{&side, &cylinder, &rectangular, &silencer}) {
    SCOPED_TRACE(terminal->GetClassName());
    // The x axis points straight down, yet the placement stays a ceiling, and the two refused
    // turns have to leave this axis as it is.
    terminal->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(terminal->GetCurrentPlacement(), VTerminal::PlacementCeiling);
    EXPECT_FALSE(terminal->RotateToPlacement(VTerminal::PlacementWall));
    EXPECT_FALSE(terminal->RotateToPlacement(VTerminal::PlacementFloor));
    EXPECT_TRUE(terminal->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, -1))) << "not turned";
    EXPECT_TRUE(terminal->RotateToPlacement(VTerminal::PlacementCeiling));
  }
}

}  // namespace
