// The flange rules on products of the module's own registered classes, so the class
// names the rules test by are those the registry holds.
#include <gtest/gtest.h>

#include <utility>

#include "support/TestSupport.h"

#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "products/rectangular/VRectDamper.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectTee.h"
#include "products/terminal/VLowImpulsBoxRect.h"
#include "products/terminal/VLowImpulsRect.h"
#include "settings/MvRegUnits.h"

namespace {

class RegisteredProductsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    MvBuildAllClasses();
    MvRegUnits::SetMeasureUnit("mm");
    VRectFlanged::SetCurrentFlangeType(0);
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};

TEST_F(RegisteredProductsTest, FlangeRulesKnowTheRegisteredClasses) {
  for (const char* name : {"VRectStraight", "VRectSBend", "VRectBend", "VRectSharpBend", "VRectBranch",
                           "VRectReducer", "VRectTee", "VRectYBranch", "VRectDovetail", "VRectSharpDovetail",
                           "VRectRadiusTee", "VRectSharpRadiusTee", "VLowImpulsRect"}) {
    EXPECT_NE(MvObjectClass::Get(name), nullptr) << name;
  }
  EXPECT_TRUE(VRectSharpBend().IsKindOf(MvObjectClass::Get("VRectBend")));
}

TEST_F(RegisteredProductsTest, TypesOnARegisteredDamperAndTerminal) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  VRectDamper damper;
  ASSERT_NE(VRectFlanged::Cast(damper.joints[0]), nullptr);
  VRectFlanged::SetFlangeTypeOnProduct(&damper, 1);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&damper, 0, false), 1);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&damper, 1, false), 1);
  std::string codes[4];
  VRectFlanged::GenerateFlangeCodes(&damper, codes[0], codes[1], codes[2], codes[3]);
  EXPECT_EQ(codes[0], VRectFlanged::GetFlangeTypeAsString(1));
  EXPECT_EQ(codes[1], codes[0]);

  VLowImpulsRect terminal;
  ASSERT_NE(VRectFlanged::Cast(std::as_const(terminal.joints)[0u]), nullptr) << "the unit's own flanged joint";
  VRectFlanged::SetFlangeTypeOnProduct(&terminal, 1);
  VRectFlanged::SetFlangeTypeOnProduct(&terminal, 0, 1);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&terminal, 0, false), 0);

  // Its box-shaped sibling is a product like any other.
  VLowImpulsBoxRect box;
  ASSERT_NE(VRectFlanged::Cast(std::as_const(box.joints)[0u]), nullptr);
  VRectFlanged::SetFlangeTypeOnProduct(&box, 1);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&box, 0, false), 1);
}

// "SE" offers every type to every class; "DE" tells classes apart, so there the rules
// must find the registered classes by their names. The country is read once per
// process: the checks run in a child process.
TEST(RegisteredProductsInCountry, RulesTellTheRegisteredClassesApart) {
  aerodux::test::TempDir install("install");
  aerodux::test::WriteFileBytes(install / "Application.txt", "DE\r\n");
  aerodux::test::ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("RegisteredProductsTest.DISABLED_InGermany", &output)) << output;
}

TEST_F(RegisteredProductsTest, DISABLED_InGermany) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DE");
  VRectDamper damper;
  VRectFlanged::SetFlangeTypeOnProduct(&damper, 0, 17);
  EXPECT_NE(VRectFlanged::GetFlangeTypeFromProduct(&damper, 0, false), 17);
  VRectFlanged::SetFlangeTypeOnProduct(&damper, 0, 11);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&damper, 0, false), 11);

  VRectStraight straight;
  ASSERT_NE(VRectFlanged::Cast(std::as_const(straight.joints)[0u]), nullptr) << "a straight's own flanged end";
  VRectFlanged::SetFlangeTypeOnProduct(&straight, 0, 29);
  EXPECT_NE(VRectFlanged::GetFlangeTypeFromProduct(&straight, 0, false), 29);
}

}  // namespace
