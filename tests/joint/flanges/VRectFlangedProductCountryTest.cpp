// Flanges on whole products where the current country decides. The country is read
// once per process, so each country's checks run in a child process of their own.
#include <gtest/gtest.h>

#include <numbers>

#include "FlangeTestProducts.h"
#include "product/VFlatOvalFlanged.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ScopedEnv;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

class FlangeProductCountryTest : public ::testing::TestWithParam<const char*> {};

// Both the country file and the variable have to stand before the child is started, and both must
// last until it ends; the temporary folder and the scoped variable live to the end of this
// function.
TEST_P(FlangeProductCountryTest, RunsTheCountrysChecks) {
  const std::string country = GetParam();
  TempDir install("install");
  WriteFileBytes(install / "Application.txt", country + "\r\n");
  ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("FlangesOnProductsInCountry.DISABLED_" + country, &output)) << output;
}

// "SE" is not in this list: it is the default country, and its product tests run without a child
// process.
INSTANTIATE_TEST_SUITE_P(Countries, FlangeProductCountryTest, ::testing::Values("DE", "DK", "NO", "IT", "BE"));

class FlangesOnProductsInCountry : public FlangeProductTest {
 protected:
  void SetUp() override {
    FlangeProductTest::SetUp();
    // The lengths in these tests are millimetres, so the unit is fixed before any product is made.
    MvRegUnits::SetMeasureUnit("mm");
  }
};

TEST_F(FlangesOnProductsInCountry, DISABLED_DE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DE");
  TestRectStraight straight;
  // Each joint has its own outcome: 29 may not be loose in this country, 11 may, and the last 11
  // is locked and so keeps status 0.
  straight.AddFlanges({29, 11, 11});
  straight.Flange(2)->LockFlange(true);
  VRectFlanged::SetFlangeStatusOnProduct(&straight, 0, 1);
  VRectFlanged::SetFlangeStatusOnProduct(&straight, 1, 1);
  VRectFlanged::SetFlangeStatusOnProduct(&straight, 2, 1);
  EXPECT_EQ(straight.Flange(0)->GetFlangeStatus(), 0);
  EXPECT_EQ(straight.Flange(1)->GetFlangeStatus(), 1);
  EXPECT_EQ(straight.Flange(2)->GetFlangeStatus(), 0);

  // F20 (20 mm) on the first leg of a sharp bend: the corner takes t = 100 of e = 110,
  // so e grows to 120; on the second leg f = 200 is long enough.
  TestRectSharpBend sharp;
  sharp.angle = std::numbers::pi / 2;
  sharp.r = 100;
  sharp.e = 110;
  sharp.f = 200;
  sharp.AddFlanges({0, 0});
  VRectFlanged::SetFlangeTypeOnProduct(&sharp, 0, 11);
  // The corner's share is computed from the angle, so e is compared with a tolerance; f is not
  // touched and can be compared exactly.
  EXPECT_NEAR(sharp.e, 120, 1e-9);
  EXPECT_EQ(sharp.f, 200);
  EXPECT_EQ(sharp.Flange(0)->GetFlangeLength(), 20);
  VRectFlanged::SetFlangeTypeOnProduct(&sharp, 1, 11);
  EXPECT_EQ(sharp.f, 200);
  EXPECT_EQ(sharp.Flange(1)->GetFlangeType(), 11);

  // The class table decides per joint: AK20 only on a branch's first joint.
  TestRectStraight other;
  other.AddFlanges({0, 0});
  // Without an index the call goes to the joints of the whole product. Type 29 is refused on a
  // straight and leaves 0, while 41 is accepted on both joints.
  VRectFlanged::SetFlangeTypeOnProduct(&other, 29);
  EXPECT_EQ(other.Flange(0)->GetFlangeType(), 0);
  VRectFlanged::SetFlangeTypeOnProduct(&other, 41);
  EXPECT_EQ(other.Flange(0)->GetFlangeType(), 41);
  EXPECT_EQ(other.Flange(1)->GetFlangeType(), 41);
  EXPECT_FALSE(VRectFlanged::FlangetypeForCountryClassAndJoint(29, "DE", &other, 0));
  // Type 0 is allowed even at index 3, where this product has no joint.
  EXPECT_TRUE(VRectFlanged::FlangetypeForCountryClassAndJoint(0, "DE", &other, 3));
  // Without a rectangular joint the product lands on the default entry, which allows 29.
  TestRectStraight bare;
  EXPECT_TRUE(VRectFlanged::FlangetypeForCountryClassAndJoint(29, "DE", &bare, 0));
}

TEST_F(FlangesOnProductsInCountry, DISABLED_DK) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DK");
  TestRectReducer reducer;
  reducer.AddFlanges({1, 11});
  TestRectStraight straight;
  straight.AddFlanges({1, 78});
  // The length depends on the product's class as well as on the type: type 1 gives 15 on a reducer
  // and 25 on a straight.
  EXPECT_EQ(VRectFlanged::GetInOutLength(reducer.Flange(0), "DK", &reducer), 15);
  EXPECT_EQ(VRectFlanged::GetInOutLength(straight.Flange(0), "DK", &straight), 25);
  // A reducer gets 0 for type 11, not the length stored in the joint.
  EXPECT_EQ(VRectFlanged::GetInOutLength(reducer.Flange(1), "DK", &reducer), 0.0);
  EXPECT_EQ(VRectFlanged::GetInOutLength(straight.Flange(1), "DK", &straight), 20);
  // The country is an argument here and need not be the current one.
  EXPECT_EQ(VRectFlanged::GetInOutLength(straight.Flange(0), "MA", &straight), 25);
}

TEST_F(FlangesOnProductsInCountry, DISABLED_NO) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "NO");
  TestRectStraight straight;
  straight.AddFlanges({1});
  // An unusual length shows where the answer comes from: 33 can only be the joint's own.
  straight.Flange(0)->flangeLength = 33;
  EXPECT_EQ(VRectFlanged::GetInOutLength(straight.Flange(0), "NO", &straight), 33);
  // No individual flanges: the country's list decides on every joint.
  VRectFlanged::SetFlangeTypeOnProduct(&straight, 0, 0);
  EXPECT_EQ(straight.Flange(0)->GetFlangeType(), 0);
  VRectFlanged::SetFlangeTypeOnProduct(&straight, 0, 1);
  EXPECT_EQ(straight.Flange(0)->GetFlangeType(), 1);
  // Setting the type also replaces the stored 33 by the length of type 1.
  EXPECT_EQ(straight.Flange(0)->GetFlangeLength(), 25);
}

TEST_F(FlangesOnProductsInCountry, DISABLED_IT) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "IT");
  TestRectBend bend;
  bend.AddFlanges({0, 0});
  // Both forms of the call are tried, for the whole product and for each joint, and none of the
  // four types gets through.
  for (const RectFlangedType type : {1, 11, 29, 78}) {
    VRectFlanged::SetFlangeTypeOnProduct(&bend, type);
    VRectFlanged::SetFlangeTypeOnProduct(&bend, 0, type);
    VRectFlanged::SetFlangeTypeOnProduct(&bend, 1, type);
  }
  EXPECT_EQ(bend.Flange(0)->GetFlangeType(), 0);
  EXPECT_EQ(bend.Flange(1)->GetFlangeType(), 0);
  TestFlatOvalProduct flatOval;
  // The width is far above 250, where "NO" and "SE" already use flanges, so the country must be
  // what refuses.
  flatOval.dimension.Set(200, 5000);
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(&flatOval));
}

TEST_F(FlangesOnProductsInCountry, DISABLED_BE) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "BE");
  TestRectStraight straight;
  straight.AddFlanges({0, 0});
  straight.a = 1000;
  straight.b = 400;
  // With unflanged joints the larger side decides: 1000 gives 30 and 800 gives 20. In "SE" a side
  // of 1000 still gives 20.
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV1(&straight), 30);
  straight.a = 800;
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV1(&straight), 20);
  straight.a = 5000;
  // Even 5000 gives no more than 30 here, while "SE" reaches 40 at 2001.
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV2(&straight), 30);
}

}  // namespace
