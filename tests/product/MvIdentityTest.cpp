/*
 * Pins down how the small value types of a product compare: situations (an origin with two axes),
 * handles and ids. The situation tests build frames by hand and check equality, the half turn and
 * the matrix, while the handle and id tests check ordering and the null state. No drawing and no
 * product table is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "product/MvHandle.h"
#include "product/MvProductId.h"
#include "util/MvSituation.h"

namespace {

MvSituation At(double x) { return MvSituation(AcGePoint3d(x, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)); }

TEST(MvSituationTest, OriginsCompareWithinTenLengthUnits) {
  EXPECT_TRUE(At(0).IsEqualTo(At(9), 0));
  EXPECT_FALSE(At(0).IsEqualTo(At(11), 0));
  EXPECT_TRUE(At(0) == At(9));
}

// Level 0 compares the origin and the x axis and leaves the y axis out; level 1 takes in the y
// axis too, which is what tells a roll about x.
TEST(MvSituationTest, TheRollCountsFromLevelOne) {
  const MvSituation a = At(0);
  const MvSituation b(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(a.IsEqualTo(b, 0));
  EXPECT_FALSE(a.IsEqualTo(b, 1));
  // 0.02 sideways on a unit x axis is a turn of about 1.1 degrees, already too much for level 0.
  const MvSituation turned(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0.02, 0), AcGeVector3d(0, 1, 0));
  EXPECT_FALSE(a.IsEqualTo(turned, 0));
}

TEST(MvSituationTest, OppositeTurnsHalfAboutZ) {
  const MvSituation a(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  const MvSituation o = a.Opposite();
  EXPECT_EQ(o.GetZVector().x, a.GetZVector().x);
  EXPECT_TRUE(a.IsOppositeTo(o, 1));
  EXPECT_FALSE(a.IsEqualTo(o, 0));
  MvSituation twice = a;
  twice.SetOpposite().SetOpposite();
  EXPECT_EQ(twice.xAxis.y, 1.0);
  EXPECT_EQ(twice.yAxis.z, 1.0);
  // Negating 0 gives -0, which still compares equal to 0, so it takes the sign bit to show that
  // two half turns restore the axis exactly.
  EXPECT_FALSE(std::signbit(twice.xAxis.x));
}

TEST(MvSituationTest, TheDefaultIsTheIdentity) {
  const MvSituation s;
  EXPECT_TRUE(s.GetMatrix().isEqualTo(AcGeMatrix3d()));
  EXPECT_EQ(s.GetZVector().z, 1.0);
}

TEST(MvSituationTest, StoredAxesStayUnnormalisedUntilTransformed) {
  MvSituation s;
  s.Set(AcGePoint3d(1, 1, 1), AcGeVector3d(5, 0, 0), AcGeVector3d(0, 5, 0));
  // The z vector is the plain cross product of the stored axes, so 5 by 5 gives length 25.
  EXPECT_EQ(s.GetZVector().length(), 25.0);
  const AcGeMatrix3d m = s.GetMatrix();
  EXPECT_TRUE((m * AcGeVector3d(1, 0, 0)).isEqualTo(AcGeVector3d(1, 0, 0)));
  AcGeMatrix3d scale;
  scale.setToScaling(2.0);
  s.TransformBy(scale);
  EXPECT_TRUE(s.origin.isEqualTo(AcGePoint3d(2, 2, 2)));
  EXPECT_NEAR(s.xAxis.length(), 1.0, 1e-12);
  EXPECT_NEAR(s.yAxis.length(), 1.0, 1e-12);
}

TEST(MvHandleTest, HandlesOrderAsTextsBySourceFirst) {
  auto handle = [](const char* source, const char* text) {
    MvHandle h;
    h.source = source;
    h.text = text;
    return h;
  };
  // As numbers 0x10 is above 0xA; as text '1' comes before 'A'.
  EXPECT_TRUE(handle("", "10") < handle("", "A"));
  EXPECT_TRUE(handle("", "100") < handle("", "FF"));
  EXPECT_TRUE(handle("", "B") < handle("X", "A"));
  EXPECT_TRUE(handle("X", "A") > handle("", "B"));
  EXPECT_NE(handle("X", "A"), handle("Y", "A"));
  EXPECT_TRUE(handle("X", "A") < handle("Y", "A"));
  EXPECT_TRUE(handle("", "A") < handle("", "\xE9"));  // bytes compare unsigned
  const MvHandle foreign = handle("X", "");
  EXPECT_TRUE(foreign.IsNull());
  EXPECT_TRUE(foreign.IsForeign());
}

TEST(MvProductIdTest, IdsCompareAsUnsignedValues) {
  MvProductId big;
  // 2^31 would be negative as a signed 32-bit number and sort below 1.
  big.Set(2147483648u);
  MvProductId one;
  one.Set(1);
  EXPECT_TRUE(big > one);
  EXPECT_TRUE(MvProductId().IsNull());
  one.Reset();
  EXPECT_TRUE(one.IsNull());
}

}  // namespace
