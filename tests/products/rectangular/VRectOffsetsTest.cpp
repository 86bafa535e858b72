// The S-bend and the stepped lateral offset: the S-bend's record versions and value
// constructors, and where the offsets place their joints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "host/MvAcDwgFiler.h"
#include "joint/MvRectDim.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectDouble.h"
#include "products/rectangular/VRectSBend.h"

namespace {

using RectOffsets = rect_test::RectProducts;

// An S-bend record of that version: b 200 (a 400), d 150 where the version holds it, e
// 100, l 600, the straights given, and the second width 350 where the version holds it.
std::unique_ptr<VRectSBend> ReadSBend(int version, double straights = 40) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler record(&out);
  // No hard joints filed (from version 29 on a filed flanged joint carries its flange):
  // the S-bend keeps the two its class makes.
  kit::WriteProductPrefix(record, version, {});
  record.WriteItem(MvRectDim(200, 400));
  if (version >= 400) record.WriteItem(150.0);
  for (double value : {100.0, 600.0, straights, straights}) record.WriteItem(value);
  if (version >= 13) record.WriteItem(350.0);
  const std::string bytes = out.bytes();
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler reader(&in);
  auto sbend = std::make_unique<VRectSBend>();
  sbend->InFields(&reader);
  return sbend;
}

TEST_F(RectOffsets, AnSBendRecordReadsByItsVersion) {
  const struct {
    int version;
    double d, w, e;
  } cases[] = {{12, 200, 400, -100}, {15, 200, 350, -100}, {16, 200, 350, 100}, {399, 200, 350, 100},
               {400, 150, 350, 100}, {600, 150, 350, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const auto sbend = ReadSBend(c.version);
    EXPECT_EQ(sbend->outletHeight, c.d) << c.version;
    EXPECT_EQ(sbend->outletWidth, c.w) << c.version;
    EXPECT_EQ(sbend->offset, c.e) << c.version;
    EXPECT_EQ(sbend->length, 600) << c.version << ": the item after e";
    EXPECT_EQ(sbend->inletStraight, 40) << c.version;
  }
  const auto zero = ReadSBend(600, 0);
  EXPECT_EQ(zero->inletStraight, 30);
  EXPECT_EQ(zero->outletStraight, 30);
  // The joints are placed from what was read: the outlet's top edge lies e above the
  // inlet's.
  const auto sbend = ReadSBend(600);
  EXPECT_EQ(sbend->GetGlobalJointPosition(0), AcGePoint3d(-300, 0, -50));
  EXPECT_EQ(sbend->GetGlobalJointPosition(1), AcGePoint3d(300, 0, 75));
}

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
