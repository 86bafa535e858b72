// Telescopic wall ducts: the housing's height within its range, the joints on its faces
// and how it follows a moved joint.
#include <gtest/gtest.h>

#include <cmath>

#include "filing/MvCopyFiler.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VTelescopeWallDuct.h"
#include "products/circular/VTelescopeWallDuctU.h"

namespace {

class WallDuct : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }

  // Height 200, width 300, Ø160 and Ø125, 400 to 900 high, zero extrusion.
  static void Measure(VTelescopeWallDuct& duct) {
    duct.SetData({{"height", 200}, {"width", 300}, {"diameter1", 160}, {"diameter2", 125}, {"length1", 400},
                  {"length2", 900}});
  }
};

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.distanceTo(expected), 0, 1e-9) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(WallDuct, AZeroExtrusionGivesTheGreatestHeightAndPlacesTheJointsOnTheFaces) {
  VTelescopeWallDuct duct;
  Measure(duct);
  EXPECT_EQ(duct.GetExtrusion(), AcGeVector3d(0, 0, 900));
  EXPECT_EQ(duct.ExtrusionPoint(), AcGeVector3d(200, 300, 900));
  EXPECT_EQ(duct.GetCenter(), AcGePoint3d(0, 0, 0));
  // Each joint sits at half the width, 150. Joint 0 lies its radius above the floor, 160 / 2 = 80,
  // and joint 1 its radius below the top, 900 - 125 / 2 = 837.5.
  ExpectPoint(duct.StartPoint(), AcGePoint3d(0, 150, 80));
  ExpectPoint(duct.EndPoint(), AcGePoint3d(200, 150, 837.5));
  EXPECT_EQ(duct.GetGlobalJointSituation(0).xAxis, AcGeVector3d(-1, 0, 0));
  EXPECT_EQ(duct.GetGlobalJointSituation(1).xAxis, AcGeVector3d(1, 0, 0));
  VTelescopeWallDuctU u;
  Measure(u);
  // The U form has joint 1 on the same face as joint 0, so x is 0 instead of 200 and both joints
  // face -x.
  ExpectPoint(u.EndPoint(), AcGePoint3d(0, 150, 837.5));
  EXPECT_EQ(u.GetGlobalJointSituation(1).xAxis, AcGeVector3d(-1, 0, 0));
}

TEST_F(WallDuct, TheHeightStaysWithinItsRange) {
  VTelescopeWallDuct duct;
  Measure(duct);
  // SetHeight takes the distance between the joint centres and adds both radii: 500 + 80 + 62.5 =
  // 642.5. A distance of 100 gives 242.5 and is raised to 400; 1000 gives 1142.5 and is cut to
  // 900. It returns true even when the range limits the height.
  const struct {
    double distance, z;
  } rows[] = {{500, 642.5}, {100, 400}, {1000, 900}};
  for (const auto& row : rows) {
    EXPECT_TRUE(duct.SetHeight(row.distance));
    EXPECT_DOUBLE_EQ(duct.extrusion.z, row.z) << row.distance;
  }
  // SetData takes the total height instead, so no radii are added to the 600.
  duct.SetData("extrusion", 600);
  EXPECT_EQ(duct.extrusion, AcGeVector3d(0, 0, 600));
}

TEST_F(WallDuct, TheLengthTakesTheStoredJointLengths) {
  VTelescopeWallDuct duct;
  duct.extrusion = AcGeVector3d(0, 0, 600);
  // The two joint lengths add up to one leg of a right triangle, 100, and the height of 600 is the
  // other.
  duct.jointLengths = {50, 50};
  EXPECT_NEAR(duct.GetLength(), std::sqrt(100.0 * 100 + 600 * 600), 1e-9);
  duct.jointLengths = {0, 0};
  EXPECT_DOUBLE_EQ(duct.GetLength(), 600);
  double length = 0;
  // GetJointLength answers 50 although the stored lengths are now 0, and refuses an index past the
  // two joints.
  EXPECT_TRUE(duct.GetJointLength(1, length));
  EXPECT_EQ(length, 50);
  EXPECT_FALSE(duct.GetJointLength(2, length));
  duct.model = "WD";
  EXPECT_EQ(duct.GetDimensionName(), "WD 0 600");
}

TEST_F(WallDuct, ARecordRestoresEveryField) {
  VTelescopeWallDuctU duct;
  Measure(duct);
  duct.extrusion = AcGeVector3d(1, 2, 600);
  duct.jointLengths = {30, 40};
  duct.further = {5, 6};
  MvCopyFiler record;
  duct.OutFields(&record);
  VTelescopeWallDuctU read;
  read.InFields(&record);
  EXPECT_EQ(read.extrusion, duct.extrusion);
  EXPECT_EQ(read.jointLengths, duct.jointLengths);
  EXPECT_EQ(read.further, duct.further);
  EXPECT_EQ(read.GetDiameter2(), 125);
  EXPECT_EQ(read.section.GetWidth(), 300);
  // The extrusion's x and y shift the end joint, here to 0 + 1 and 150 + 2, and z is 600 - 62.5 =
  // 537.5. The point also shows that the joints follow the fields just read.
  ExpectPoint(read.EndPoint(), AcGePoint3d(1, 152, 537.5));
}

TEST_F(WallDuct, AnUnconnectedDuctFollowsItsJointUnlessLocked) {
  VTelescopeWallDuct duct;
  Measure(duct);
  duct.SetJointPosition(AcGePoint3d(1000, 150, 80), 0);
  ExpectPoint(duct.StartPoint(), AcGePoint3d(1000, 150, 80));
  duct.positionLocked = true;
  duct.SetJointPosition(AcGePoint3d(0, 0, 0), 0);
  ExpectPoint(duct.StartPoint(), AcGePoint3d(1000, 150, 80));
}

TEST_F(WallDuct, AConnectedDuctStretchesItsHeightAndKeepsItsOtherJoint) {
  MvProductTable table;
  auto* duct = new VTelescopeWallDuct;
  Measure(*duct);
  duct->SetHeight(500);
  duct->UpdateJointStructure();
  auto* straight = new VCircStraight(160, 500);
  table.AddProduct(duct);
  table.AddProduct(straight);
  ASSERT_TRUE(duct->AddConnection(straight, 0, 1));
  const AcGePoint3d start = duct->StartPoint();
  // The height starts at 642.5 from SetHeight(500), and the rows build on each other: 200 up gives
  // 842.5, and a further 300 would give 1142.5 but stops at 900.
  const struct {
    double up, z;
  } rows[] = {{200, 842.5}, {300, 900}};
  for (const auto& row : rows) {
    duct->SetJointPosition(duct->EndPoint() + AcGeVector3d(0, 0, row.up), 1);
    EXPECT_DOUBLE_EQ(duct->extrusion.z, row.z) << row.up;
    ExpectPoint(duct->StartPoint(), start);
  }
}

}  // namespace
