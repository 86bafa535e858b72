// The S-bend and the stepped lateral offset: the S-bend's value constructors and
// surface, and where the stepped offset places its joints (the record versions are kit
// rows).
#include <gtest/gtest.h>

#include <vector>

#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectDouble.h"
#include "products/rectangular/VRectSBend.h"

namespace {

using RectOffsets = rect_test::RectProducts;

TEST_F(RectOffsets, AnSBendsLastValueIsItsOutletHeight) {
  const VRectSBend plain(200, 400, 100, 600, 30, 30, 0);
  EXPECT_EQ(plain.outletHeight, 200) << "none given: the inlet's";
  EXPECT_EQ(plain.outletWidth, 400);
  const VRectSBend tall(200, 400, 350, 100, 600, 30, 30, 250);
  EXPECT_EQ(tall.outletHeight, 250);
  EXPECT_EQ(tall.outletWidth, 350);
  VRectSBend wide(200, 400, 100, 600, 30, 30, 500);
  EXPECT_EQ(wide.MaxSideLength(), 500);
  std::vector<double> params;
  wide.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{200, 400, 100, 600, 30, 30, 500}));
  // The walls grown by t over the run and the offset: 2 · (400 + 2 + 500 + 2) · 700.
  EXPECT_EQ(wide.Area(1), 2 * 904 * 700);
  wide.offset = -100;
  EXPECT_EQ(wide.Area(0), 2 * 900 * 700);
  EXPECT_EQ(wide.GetLength(), 0) << "not stretchable";
}

TEST_F(RectOffsets, AStepppedOffsetShiftsItsOutletSidewaysAndHasNoSurface) {
  VRectDouble offset;
  offset.SetData({{"a", 200}, {"b", 400}, {"m", 200}, {"l", 800}});
  EXPECT_EQ(offset.GetGlobalJointPosition(0), AcGePoint3d(0, -400, 0));
  EXPECT_EQ(offset.GetGlobalJointPosition(1), AcGePoint3d(-200, 400, 0));
  EXPECT_TRUE(offset.GeometryOK());
  EXPECT_EQ(offset.GetLength(), 800);
  EXPECT_EQ(offset.MaxSideLength(), 400);
  EXPECT_EQ(offset.Area(10), 0);
  offset.situation.origin = AcGePoint3d(5, 6, 7);
  EXPECT_EQ(offset.GetCenter(), AcGePoint3d(5, 6, 7));
  offset.offset = 0;
  EXPECT_FALSE(offset.GeometryOK()) << "m 0";
}

}  // namespace
