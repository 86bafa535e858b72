// The plenum chamber and the box: taps on all six faces, what moves when a tap moves,
// their article texts by country, areas and sides.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "joint/MvJoint.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProductConnection.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectBox.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/RectTestFixture.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"

namespace {

using RectChamber = rect_test::RectProducts;

using rect_test::BranchDuct;

// The index of the product's one soft joint, or -1.
int SoftJoint(const MvProduct& product) {
  // The table can hold empty entries, hence the null test. The product's own ends are hard; the
  // opening made for a tap is soft.
  for (const auto& [index, joint] : product.joints.GetEntries())
    if (joint != nullptr && !joint->IsHard()) return index;
  return -1;
}

TEST_F(RectChamber, ATapOnAnEndFaceOfAChamberHoldsItInPlace) {
  VPlenumChamber chamber(400, 600, 1000);  // from x = -500 to 500
  auto branch = BranchDuct(AcGePoint3d(500, 100, 50), AcGeVector3d(-1, 0, 0));
  ASSERT_TRUE(chamber.ConnectToSide(branch.get(), 0));
  const int tap = SoftJoint(chamber);
  // The chamber's two ends take the indices 0 and 1, so a tap comes after them.
  ASSERT_GE(tap, 2);

  // Moves on the end face are not the long walls': the chamber moves instead.
  chamber.SetJointPosition(AcGePoint3d(500, -100, 50), tap);
  // The tap was asked to go from y = 100 to y = -100, so the whole chamber shifts by -200 and the
  // tap keeps its place on the end face.
  EXPECT_EQ(chamber.situation.origin, AcGePoint3d(0, -200, 0));
  EXPECT_EQ(chamber.GetGlobalJointPosition(tap), AcGePoint3d(500, -100, 50));

  // The points are the chamber's ends after that shift, with the far end pulled from 500 to 1000.
  // That end carries the tap, so the stretch is refused and the length stays.
  EXPECT_FALSE(chamber.Stretch(AcGePoint3d(-500, -200, 0), AcGePoint3d(1000, -200, 0)));
  EXPECT_EQ(chamber.GetLength(), 1000);
}

TEST_F(RectChamber, AChambersWallsTakeTapsThatMoveAndStretchWithItButItsEndsNothing) {
  VPlenumChamber chamber(400, 600, 1000);
  auto branch = BranchDuct(AcGePoint3d(0, 0, 200), AcGeVector3d(0, 0, -1));
  ASSERT_TRUE(chamber.ConnectToSide(branch.get(), 0));
  const int tap = SoftJoint(chamber);
  // The target stays on the top wall, at half the height of 400, so the opening slides by 300 and
  // the chamber itself does not move.
  chamber.SetJointPosition(AcGePoint3d(300, 0, 200), tap);
  EXPECT_EQ(chamber.GetGlobalJointPosition(tap), AcGePoint3d(300, 0, 200)) << "along the top wall";
  EXPECT_EQ(chamber.situation.origin, AcGePoint3d(0, 0, 0));
  // The first point is the end that stays and the second the new place of the other end: 800 + 500
  // = 1300.
  EXPECT_TRUE(chamber.Stretch(AcGePoint3d(-500, 0, 0), AcGePoint3d(800, 0, 0)));
  EXPECT_EQ(chamber.GetLength(), 1300);
  EXPECT_FALSE(MvProductConnection::IsValid(std::as_const(chamber.joints)[0u], std::as_const(branch->joints)[1u],
                                            &chamber, branch.get()))
      << "an unconnectable end";
}

TEST_F(RectChamber, ATapOnAnEndFaceOfABoxMovesWithinThatFace) {
  VRectBox box(400, 600, 1000);
  auto branch = BranchDuct(AcGePoint3d(-500, 100, 50), AcGeVector3d(1, 0, 0));
  ASSERT_TRUE(box.ConnectToSide(branch.get(), 0));
  const int tap = SoftJoint(box);
  ASSERT_EQ(tap, 0) << "a box has no joints of its own";
  // The target is still on the face: 200 is within half the width of 300, and 150 within half the
  // height of 200.
  box.SetJointPosition(AcGePoint3d(-500, -200, -150), tap);
  EXPECT_EQ(box.GetGlobalJointPosition(tap), AcGePoint3d(-500, -200, -150));
  EXPECT_EQ(box.situation.origin, AcGePoint3d(0, 0, 0));

  box.SetJointPosition(AcGePoint3d(-600, -200, -150), tap);  // off every face
  // The target lies 100 beyond the face at -500, so the box follows by -100 and the tap still
  // lands on it.
  EXPECT_EQ(box.situation.origin, AcGePoint3d(-100, 0, 0));
  EXPECT_EQ(box.GetGlobalJointPosition(tap), AcGePoint3d(-600, -200, -150));
  EXPECT_FALSE(box.IsStretchable());
}

TEST_F(RectChamber, AreasSidesAndLengths) {
  // Four walls and two ends: 2 · (1000 + 500) · 2000 + 2 · 1000 · 500 = 7000000.
  EXPECT_EQ(VRectBox(500, 1000, 2000).Area(0), 7000000);
  EXPECT_EQ(VPlenumChamber(500, 1000, 2000).Area(0), 7000000);
  // Each of the three sizes grows by 2t = 20.
  EXPECT_EQ(VRectBox(500, 1000, 2000).Area(10), 2 * (1020 + 520) * 2020 + 2 * 1020 * 520);
  // The box counts its length as a side; the chamber counts only its section.
  EXPECT_EQ(VRectBox(300, 400, 1200).MaxSideLength(), 1200);
  EXPECT_EQ(VPlenumChamber(300, 400, 1200).MaxSideLength(), 400);
  // These are half sizes, in the order length, width, height.
  EXPECT_EQ(VRectBox(300, 400, 1200).GetGeomSize(), AcGePoint3d(600, 200, 150));
  EXPECT_TRUE(VRectBox().GeometryOK());
  EXPECT_FALSE(VPlenumChamber().GeometryOK());

  VPlenumChamber chamber(300, 400, 1200);
  // A length below 100 is raised to 100, and the call also names a chamber that has no code yet. A
  // code already set is kept, as the second call shows.
  chamber.SetLength(50);
  EXPECT_EQ(chamber.model, "BOX");
  EXPECT_EQ(chamber.GetLength(), 100);
  chamber.model = "PC";
  chamber.SetLength(700);
  EXPECT_EQ(chamber.model, "PC");

  // The box's end faces: normals -x and +x, each the section's size.
  VRectBox box(300, 400, 1200);
  std::vector<MvRectSide> sides;
  box.GetSides(sides);
  ASSERT_EQ(sides.size(), 6u);
  // The four long walls take the indices 0 to 3 and the end faces follow, -x before +x.
  EXPECT_NEAR((sides[4].situation.GetZVector() - AcGeVector3d(-1, 0, 0)).length(), 0, 1e-12);
  EXPECT_NEAR((sides[5].situation.GetZVector() - AcGeVector3d(1, 0, 0)).length(), 0, 1e-12);
  EXPECT_EQ(sides[4].length, 400);
  EXPECT_EQ(sides[4].width, 300);
  std::vector<MvRectSide> chamberSides;
  chamber.GetSides(chamberSides);
  ASSERT_EQ(chamberSides.size(), 6u);
  EXPECT_NEAR((chamberSides[4].situation.GetZVector() - AcGeVector3d(-1, 0, 0)).length(), 0, 1e-12);
  EXPECT_NEAR((chamberSides[5].situation.GetZVector() - AcGeVector3d(1, 0, 0)).length(), 0, 1e-12);
}

// The article text of a 600 x 400 x 1000 chamber and box without a code pattern.
void ExpectNames(const std::string& chamberName, const std::string& boxName) {
  MvBuildAllClasses();
  VPlenumChamber chamber(400, 600, 1000);
  chamber.model = "PC";
  // The chamber's text begins with BOX in place of its own code PC, while the box below shows its
  // code. Both name the width before the height.
  EXPECT_EQ(chamber.GetDimensionName(), chamberName);
  VRectBox box(400, 600, 1000);
  box.model = "RB";
  EXPECT_EQ(box.GetDimensionName(), boxName);
}

TEST(RectChamberCountry, NamesByCountry) {
  // Each country runs in a child process of its own, which picks the matching DISABLED_ test
  // below.
  for (const char* country : {"DK", "SE", "NO"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry("RectChamberNameInCountry", country, &output)) << country << "\n"
                                                                                            << output;
  }
}

TEST(RectChamberNameInCountry, DISABLED_DK) { ExpectNames("BOX-600-400-1000", "RB-600-400-1000"); }
TEST(RectChamberNameInCountry, DISABLED_SE) { ExpectNames("BOX 600 400 1000", "RB 600 400 1000"); }
// Norway separates the chamber's text with spaces but the box's with hyphens, so the two classes
// need separate expectations.
TEST(RectChamberNameInCountry, DISABLED_NO) { ExpectNames("BOX 600 400 1000", "RB-600-400-1000"); }

}  // namespace
