// The grilles on a plenum box: the body their chain gives, their grips and centre, the
// heights of each placement, the placement the x axis tells, the back grille's situation
// offsets, the records without a combination part or a spigot place, and the box's turn,
// which they carry without using it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "joint/MvCircJoint.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VGrillCircBoxBack.h"
#include "products/terminal/VGrillCircBoxSide.h"
#include "products/terminal/VGrillCircBoxTop.h"

namespace {

using VBoxGrilleTest = terminal_test::RegisteredClassesTest;
using terminal_test::ExpectPoint;

// Gives null when the first joint is no MvCircJoint, because a pointer cast fails quietly instead
// of throwing.
const MvCircJoint* JointZero(const MvProduct& product) {
  return dynamic_cast<const MvCircJoint*>(std::as_const(product.joints)[0u]);
}

// A box 800 long, 500 wide and 300 high, a plate 30 thick, 560 wide and 360 high, a
// spigot of 200, 100 long; the side spigot's near edge 250 in from the back end.
std::unique_ptr<VGrillCircBoxSide> Side() {
  // The numbers run: widths 500 and 560, lengths 800, 30 and 100, the spigot's place 250, its
  // diameter 200, heights 300 and 360. Changing one shifts the expected coordinates and heights in
  // the tests below.
  return std::make_unique<VGrillCircBoxSide>(500, 560, 800, 30, 100, 250, 200, 300, 360, VTerminal::MaleJoint);
}
// The same list without the 250: this spigot needs no place, as it sits in the middle of the back
// wall, at y 0 and z 150.
std::unique_ptr<VGrillCircBoxBack> Back() {
  return std::make_unique<VGrillCircBoxBack>(500, 560, 800, 30, 100, 200, 300, 360, VTerminal::MaleJoint);
}
// Also without a place, the spigot standing at x 0 and y 0 on the box's top.
std::unique_ptr<VGrillCircBoxTop> Top() {
  return std::make_unique<VGrillCircBoxTop>(500, 560, 800, 30, 100, 200, 300, 360, VTerminal::MaleJoint);
}

std::vector<std::unique_ptr<MvBoxGrille>> AllThree() {
  // Filled by push_back because a braced list would have to copy its elements, which unique_ptr
  // forbids.
  std::vector<std::unique_ptr<MvBoxGrille>> grilles;
  grilles.push_back(Side());
  grilles.push_back(Back());
  grilles.push_back(Top());
  return grilles;
}

// The body from the plate's face (x -430) to the back or the spigot's end, the plate
// 560 by 360 about the box's half height.
TEST_F(VBoxGrilleTest, TheBodyIsTheBoxThePlateBeforeItAndTheSpigot) {
  // The box runs from -400 to 400 in x and from 0 to 300 in z. The plate reaches x -400 - 30 =
  // -430, y 560 / 2 = 280 to either side, and z 150 - 180 = -30 to 150 + 180 = 330. Each spigot
  // ends 100 beyond its wall: side 250 + 100 = 350 in y, back 400 + 100 = 500 in x, top 300 + 100
  // = 400 in z. The side joint's x is 400 - 250 - 200 / 2 = 50.
  const struct {
    std::unique_ptr<MvBoxGrille> grille;
    AcGePoint3d low, high;
    AcGePoint3d joint;
    AcGeVector3d facing;
  } cases[] = {
      {Side(), AcGePoint3d(-430, -280, -30), AcGePoint3d(400, 350, 330), AcGePoint3d(50, 350, 150),
       AcGeVector3d(0, 1, 0)},
      {Back(), AcGePoint3d(-430, -280, -30), AcGePoint3d(500, 280, 330), AcGePoint3d(500, 0, 150),
       AcGeVector3d(1, 0, 0)},
      {Top(), AcGePoint3d(-430, -280, -30), AcGePoint3d(400, 280, 400), AcGePoint3d(0, 0, 400),
       AcGeVector3d(0, 0, 1)},
  };
  // Taken by reference, since the cases own move-only pointers. A const unique_ptr still gives a
  // grille that can be changed, which the move of its origin further down relies on.
  for (const auto& c : cases) {
    const std::string name = c.grille->GetClassName();
    AcGePoint3d low, high;
    // Asserted rather than expected, because low and high mean nothing after a false return.
    ASSERT_TRUE(terminal_test::BodyBox(*c.grille, low, high)) << name;
    ExpectPoint(low, c.low, name);
    ExpectPoint(high, c.high, name);
    const MvCircJoint* joint = JointZero(*c.grille);
    ASSERT_NE(joint, nullptr) << name;
    EXPECT_EQ(joint->dimension.GetWidth(), 200) << name;
    ExpectPoint(joint->situation.origin, c.joint, name);
    EXPECT_TRUE(joint->situation.xAxis.isEqualTo(c.facing)) << name;

    // The grips and the centre on the box's front face.
    std::vector<MvGrip> grips;
    c.grille->GetLocalGripPoints(grips);
    ASSERT_EQ(grips.size(), 3u) << name;
    // The order is checked as well as the points: Middle comes first. The grips lie at x -400, on
    // the box itself and not on the plate's face at -430.
    const std::pair<const char*, AcGePoint3d> expected[] = {{"Middle", AcGePoint3d(-400, 0, 150)},
                                                            {"Top", AcGePoint3d(-400, 0, 300)},
                                                            {"Bottom", AcGePoint3d(-400, 0, 0)}};
    for (std::size_t i = 0; i < grips.size(); ++i) {
      EXPECT_EQ(grips[i].name, expected[i].first) << name;
      ExpectPoint(grips[i].point, expected[i].second, name);
    }
    // Moved only now, after the checks in local coordinates. The centre is the Middle grip carried
    // into the world: 1000 - 400 = 600 and 2000 + 150 = 2150.
    c.grille->situation.origin = AcGePoint3d(1000, 0, 2000);
    ExpectPoint(c.grille->GetCenter(), AcGePoint3d(600, 0, 2150), name);
    ExpectPoint(c.grille->GetVisualCenter(), AcGePoint3d(600, 0, 2150), name);
    EXPECT_EQ(c.grille->GetHeightLocation(), VTerminal::HeightMiddle) << name;
  }
}

TEST_F(VBoxGrilleTest, TheHeightsOfEachPlacement) {
  using P = VTerminal::PlacementType;
  // On a wall the heights run along local z. For a ceiling local x points up and for a floor down,
  // so the side grille's back end 400 and plate face -430 become -400 and 430. The back grille's
  // 900 is the box's 800 plus the spigot's 100, and the top grille's 400 on a wall is the box's
  // 300 plus the spigot's 100.
  const struct {
    std::unique_ptr<MvBoxGrille> grille;
    P placement;
    double top, middle, bottom;
  } cases[] = {
      {Side(), VTerminal::PlacementWall, 300, 150, 0},
      {Side(), VTerminal::PlacementCeiling, 400, 0, -430},
      {Side(), VTerminal::PlacementFloor, 430, 0, -400},
      {Back(), VTerminal::PlacementWall, 300, 150, 0},
      {Back(), VTerminal::PlacementCeiling, 900, 900, 0},
      {Back(), VTerminal::PlacementFloor, 900, 0, 0},
      {Top(), VTerminal::PlacementWall, 400, 400, 0},
      {Top(), VTerminal::PlacementCeiling, 0, 0, -430},
      {Top(), VTerminal::PlacementFloor, 430, 0, -400},
      // Any other placement is the wall's.
      {Back(), static_cast<P>(0), 300, 150, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.grille->GetClassName()) + " " + std::to_string(c.placement));
    EXPECT_EQ(c.grille->GetLocalHeight(VTerminal::HeightTop, c.placement), c.top);
    EXPECT_EQ(c.grille->GetLocalHeight(VTerminal::HeightMiddle, c.placement), c.middle);
    EXPECT_EQ(c.grille->GetLocalHeight(VTerminal::HeightBottom, c.placement), c.bottom);
    // A location that is none of the three gives 0 in every placement, not the value of some
    // default location.
    EXPECT_EQ(c.grille->GetLocalHeight(static_cast<VTerminal::HeightLocation>(3), c.placement), 0);
  }
  for (const std::unique_ptr<MvBoxGrille>& grille : AllThree())
    for (VTerminal::HeightLocation location :
         {VTerminal::HeightTop, VTerminal::HeightMiddle, VTerminal::HeightBottom})
      EXPECT_EQ(grille->GetLocalHeight(location), grille->GetLocalHeight(location, VTerminal::PlacementWall))
          << grille->GetClassName() << " " << location << ": the one-argument form is the wall's";
}

// The x axis against straight up and down, within 0.01; the turn from the wall.
TEST_F(VBoxGrilleTest, TheXAxisTellsThePlacement) {
  // The two tilts lie on either side of the tolerance: 0.008 off the vertical still counts as up,
  // 0.02 does not and falls back to the wall. The y axis can stay (0, 1, 0) throughout because no
  // x axis here has a y part, so the two remain perpendicular.
  const struct {
    const char* name;
    AcGeVector3d xAxis;
    AcGeVector3d yAxis;
    VTerminal::PlacementType placement;
  } cases[] = {
      {"modelled", AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), VTerminal::PlacementWall},
      {"up", AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0), VTerminal::PlacementCeiling},
      {"up within 0.01", AcGeVector3d(0.008, 0, 1).normal(), AcGeVector3d(0, 1, 0), VTerminal::PlacementCeiling},
      {"tilted further", AcGeVector3d(0.02, 0, 1).normal(), AcGeVector3d(0, 1, 0), VTerminal::PlacementWall},
      {"down", AcGeVector3d(0, 0, -1), AcGeVector3d(0, 1, 0), VTerminal::PlacementFloor},
  };
  for (const std::unique_ptr<MvBoxGrille>& grille : AllThree()) {
    for (const auto& c : cases) {
      grille->situation = MvSituation(AcGePoint3d(0, 0, 0), c.xAxis, c.yAxis);
      EXPECT_EQ(grille->GetCurrentPlacement(), c.placement) << grille->GetClassName() << " " << c.name;
    }
    // Starting from 0 makes a call that leaves the allowed placements unset fail against the 7.
    int defaultPlacement = 0, allowed = 0;
    grille->GetPlacementParams(defaultPlacement, allowed);
    EXPECT_EQ(defaultPlacement, VTerminal::PlacementWall);
    EXPECT_EQ(allowed, 7);
    for (VTerminal::PlacementType placement : {VTerminal::PlacementCeiling, VTerminal::PlacementFloor}) {
      // Reset in each round so that the floor turn starts from the default situation and not from
      // the ceiling the round before left.
      grille->situation = MvSituation();
      ASSERT_TRUE(grille->RotateToPlacement(placement));
      EXPECT_EQ(grille->GetCurrentPlacement(), placement) << grille->GetClassName();
    }
  }
}

TEST_F(VBoxGrilleTest, TheBackGrillesSituationOffsets) {
  VGrillCircBoxBack back(500, 560, 800, 30, 100, 200, 300, 360, VTerminal::MaleJoint);
  // Taking an offset from the back grille's local height for the same placement gives an end of
  // its body, which runs from -430 to 500 along local x. Ceiling: 900 - 400 = 500 at the top and 0
  // - 430 = -430 at the bottom. Floor, with x pointing down: 900 - 470 = 430 and 0 - 500 = -500.
  // On a wall nothing is shifted.
  const struct {
    VTerminal::PlacementType placement;
    double top, middle, bottom;
  } cases[] = {{VTerminal::PlacementCeiling, 400, 400, 430},
               {VTerminal::PlacementFloor, 470, 500, 500},
               {VTerminal::PlacementWall, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    EXPECT_EQ(back.GetSituationOffset(VTerminal::HeightTop, c.placement), c.top);
    EXPECT_EQ(back.GetSituationOffset(VTerminal::HeightMiddle, c.placement), c.middle);
    EXPECT_EQ(back.GetSituationOffset(VTerminal::HeightBottom, c.placement), c.bottom);
    EXPECT_EQ(back.GetSituationOffset(static_cast<VTerminal::HeightLocation>(3), c.placement), 0);
  }
  // The location and placement that give the back grille 400 give these two 0.
  const std::unique_ptr<MvBoxGrille> others[] = {Side(), Top()};
  for (const std::unique_ptr<MvBoxGrille>& grille : others) {
    EXPECT_EQ(grille->GetSituationOffset(VTerminal::HeightTop, VTerminal::PlacementCeiling), 0)
        << grille->GetClassName();
  }
}

// The side grille's record of the version: the terminal part, the combination part above
// version 8, the sizes with joint type 1, and from version 21 the spigot's place 250.
std::string SideRecord(int version) {
  // Version 8 gets no combination part at all, not an empty text, so whatever follows it moves
  // forward in the record.
  const std::string combination = version > 8 ? kit::DwgText("Front") : std::string();
  // The order is the record's and not the constructor's: lengths, widths, the spigot's diameter,
  // heights, joint type. The spigot's place stands last although it is a length, so a record
  // before version 21 is the same one cut short.
  const std::string own = kit::DwgDoubles({800, 30, 100}) + kit::DwgDoubles({500, 560}) + kit::DwgDoubles({200}) +
                          kit::DwgDoubles({300, 360}) + kit::DwgInt(1) +
                          (version >= 21 ? kit::DwgDoubles({250}) : std::string());
  return terminal_test::RecordOf(version, {"VCircFemale"},
                                 terminal_test::TerminalPartOf(version) + combination + own);
}

TEST_F(VBoxGrilleTest, OlderRecordsLackTheCombinationOrTheSpigotsPlace) {
  // Without a filed place the spigot is centred along the box: (800 - 200) / 2 = 300, which puts
  // the joint at x 400 - 300 - 100 = 0. The filed 250 puts it at 400 - 250 - 100 = 50.
  const struct {
    int version;
    const char* text;
    double length3;
    double jointX;
  } cases[] = {{8, "before", 300, 0}, {9, "Front", 300, 0}, {20, "Front", 300, 0}, {21, "Front", 250, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    VGrillCircBoxSide read;
    // Set before reading, so that version 8 can show that a missing combination part leaves the
    // old text alone. This is why the record is read into an existing grille and not through
    // ReadDwgRecord.
    read.combinationText = "before";
    terminal_test::ReadDwgRecordInto(read, SideRecord(c.version));
    EXPECT_EQ(read.combinationText, c.text);
    EXPECT_EQ(read.length1, 800) << "the sizes follow the part they come after";
    EXPECT_EQ(read.height2, 360);
    EXPECT_EQ(read.circJointType, 1);
    EXPECT_EQ(read.length3, c.length3);
    ASSERT_NE(JointZero(read), nullptr);
    EXPECT_EQ(JointZero(read)->GetClassName(), "VCircFemale");
    ExpectPoint(JointZero(read)->situation.origin, AcGePoint3d(c.jointX, 350, 150));
  }
}

TEST_F(VBoxGrilleTest, TheBoxsTurnIsCarriedAndTurnsNothing) {
  for (const std::unique_ptr<MvBoxGrille>& grille : AllThree()) {
    const std::string name = grille->GetClassName();
    const std::vector<MvSituation> before = terminal_test::LinkPlacements(*grille);
    std::vector<MvGrip> gripsBefore;
    grille->GetLocalGripPoints(gripsBefore);
    // A copy and not a reference, so that updating the joints cannot change the value compared
    // against.
    const MvSituation jointBefore = JointZero(*grille)->situation;
    grille->boxRotation = 1.0;
    // Asks for the joints again once the turn is set; otherwise the comparison below could be
    // looking at a joint placed before it.
    grille->UpdateJointStructure();
    const std::vector<MvSituation> after = terminal_test::LinkPlacements(*grille);
    ASSERT_EQ(after.size(), 3u) << name << ": box, plate, spigot";
    for (std::size_t i = 0; i < after.size(); ++i) {
      ExpectPoint(after[i].origin, before[i].origin, name);
      EXPECT_TRUE(after[i].xAxis.isEqualTo(before[i].xAxis)) << name << " link " << i;
      EXPECT_TRUE(after[i].yAxis.isEqualTo(before[i].yAxis)) << name << " link " << i;
    }
    std::vector<MvGrip> gripsAfter;
    grille->GetLocalGripPoints(gripsAfter);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(gripsAfter.size(), gripsBefore.size());
    for (std::size_t i = 0; i < gripsAfter.size(); ++i) ExpectPoint(gripsAfter[i].point, gripsBefore[i].point, name);
    ExpectPoint(JointZero(*grille)->situation.origin, jointBefore.origin, name);
    EXPECT_TRUE(JointZero(*grille)->situation.xAxis.isEqualTo(jointBefore.xAxis)) << name;
    const std::string record = terminal_test::DwgRecord(*grille);
    const std::unique_ptr<MvProduct> read = terminal_test::ReadDwgRecord(name.c_str(), record);
    // The reference cast throws std::bad_cast if the class name produced some other kind of
    // product, and that fails the test as well.
    EXPECT_EQ(dynamic_cast<MvBoxGrille&>(*read).boxRotation, 1.0) << name << ": filed";
  }
}

}  // namespace
