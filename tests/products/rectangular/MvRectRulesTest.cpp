// The rules every rectangular class shares: country groups, defaults in millimetres,
// the article-text builder, the joint helpers and the family's catalogue codes.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "catalogue/MvCatalogueCodes.h"
#include "joint/MvCircJoint.h"
#include "product/VRectFlanged.h"
#include "joint/VUnconnectableRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/VRectBox.h"
#include "settings/MvRegUnits.h"

namespace {

// The match is case-sensitive and takes the whole code, so "de" and "cz" fall outside. The empty
// string belongs to neither a country nor a group, and DE counts in the first group only.
TEST(MvRectRules, CountryGroupsCompareExactly) {
  for (const char* country : {"DE", "BE", "RO", "BG"}) EXPECT_TRUE(IsCountryDeBeRoBg(country)) << country;
  for (const char* country : {"de", "DK", "SE", ""}) EXPECT_FALSE(IsCountryDeBeRoBg(country)) << country;
  for (const char* country : {"HU", "CH", "IT", "CZ"}) EXPECT_TRUE(IsCountryHuChItCz(country)) << country;
  for (const char* country : {"SK", "cz", "DE"}) EXPECT_FALSE(IsCountryHuChItCz(country)) << country;
}

TEST(MvRectRules, DefaultsInMillimetresFollowTheMeasureUnit) {
  // The unit is a setting shared by the whole program, so it is kept here and put back at the end.
  // The checks between are EXPECT, which carry on after a failure, so the last line is still
  // reached.
  const std::string saved = MvRegUnits::Unit("measure");
  MvRegUnits::SetMeasureUnit("mm");
  EXPECT_EQ(200 + RectMeasureDefault(100), 300);
  MvRegUnits::SetMeasureUnit("inch");
  // Only the argument is converted: 100 mm becomes about 3.937 inches, while the 200 added outside
  // stays as it is, giving about 203.937.
  EXPECT_DOUBLE_EQ(200 + RectMeasureDefault(100), 200 + 100 / 25.4);
  MvRegUnits::SetMeasureUnit(saved.c_str());
}

TEST(MvRectRules, TheNameBuilderWritesWholeNumbersAfterTheSeparator) {
  // 399.5 rounds up to 400, and -0.2 gives a plain 0 with no minus sign left over.
  EXPECT_EQ(MvRectName("P", "-").Number(800).Number(399.5).Number(-0.2).Text(), "P-800-400-0");
  // 0.49999 rounds down written as it is, up once brought to four decimals (0.5000).
  EXPECT_EQ(MvRectName("R", " ").Number(0.49999).Rounded(0.49999).Rounded(2.00004).Text(), "R 0 1 2");
  // Angles come in as radians and are written as whole degrees.
  EXPECT_EQ(MvRectName("B", "-").Angle(std::numbers::pi / 2).Angle(std::numbers::pi / 4).Text(), "B-90-45");
  // In degrees this is about 0.4999968, which four decimals turn into 0.5000 and whole-number
  // rounding then into 1. Rounding once would give 0.
  EXPECT_EQ(MvRectName("X", "-").Angle(0.5 * std::numbers::pi / 180 - 0.00001 / 180).Text(), "X-1")
      << "an angle a hair below half a degree rounds up";
  // The separator precedes each value even when the leading code is empty.
  EXPECT_EQ(MvRectName("", "-").Number(5).Text(), "-5");
}

TEST(MvRectRules, CalculationTypesOfTheFamily) {
  // The products below are created from their class names, so the classes have to be registered
  // first.
  MvBuildAllClasses();
  struct Case {
    const char* className;
    int calcType;
  };
  // The two roof pieces differ: VRectRoofTransition counts with the silencers as 2,
  // VRectCircRoofTrans with the plain ducts as 4.
  for (const Case& c : {Case{"VRectSilencer", 2}, Case{"VRectOffsetSilencer", 2}, Case{"VRectBendSilencer", 2},
                        Case{"VRectCircSilencer", 2}, Case{"VRectRoofTransition", 2}, Case{"VRectDamper", 3},
                        Case{"VRectFireDamper", 3}, Case{"VRectLouvreDamper", 3}, Case{"VRectVAVDamper", 3},
                        Case{"VRectStraight", 4}, Case{"VPlenumChamber", 4}, Case{"VRectBox", 4},
                        Case{"VRectBend", 4}, Case{"VRectCircRoofTrans", 4}, Case{"VRectTee", 4}}) {
    std::unique_ptr<MvProduct> product(MvProduct::Create(c.className));
    // ASSERT leaves the test here, so a class that cannot be created is never dereferenced below.
    ASSERT_NE(product, nullptr) << c.className;
    EXPECT_EQ(product->CalcType(), c.calcType) << c.className;
  }
}

TEST(MvRectRules, FlangeTextsAndThePatternStep) {
  MvBuildAllClasses();
  VRectBox box(400, 600, 1000);
  box.model = "RB";
  ResetJoints<VRectFlanged, MvCircJoint>(box.joints);
  // The cast is unchecked and relies on ResetJoints having just put a VRectFlanged at index 0.
  static_cast<VRectFlanged*>(std::as_const(box.joints)[0u])->SetFlangeType(0);
  const std::string sep = GetDimensionNameSeparator();
  // Index 1 holds a circular joint and 7 holds none; both are passed over without leaving a
  // separator behind.
  EXPECT_EQ(MvRectName("RB", "-").Flanges(box, {0, 1, 7}).Text(), "RB" + sep + "OTHER")
      << "only a flanged joint is named";

  // A code of this test's own: the class keeps its patterns for the whole program.
  box.model = "RB-PATTERN-TEST";
  // This has to run before the pattern is set, because the pattern then stays with the class.
  EXPECT_EQ(RectPatternName(box, {0}), "") << "no pattern";
  box.SetProductCodePattern("RB-PATTERN-TEST", "STR(PATTERN)");
  EXPECT_EQ(RectPatternName(box, {0, 1}), "PATTERN" + sep + "OTHER");
  // The box's own name is the pattern's result alone; the flange text comes only from
  // RectPatternName.
  EXPECT_EQ(box.GetDimensionName(), "PATTERN");
}

TEST(MvRectRules, JointsAreRenewedAndPlacedByIndex) {
  MvBuildAllClasses();
  MvJointPList joints;
  // Indexes 0 and 5 leave a gap, so the reset must clear by what the list holds and not by
  // counting up from 0.
  joints.Insert(new MvCircJoint, 0);
  auto* soft = new VRectFlanged;
  soft->hard = false;
  joints.Insert(soft, 5);
  // The order of the template arguments gives the indexes: first type at 0, second at 1, third at
  // 2.
  ResetJoints<VRectFlanged, VUnconnectableRectJoint, MvCircJoint>(joints);
  ASSERT_EQ(joints.size(), 3);
  EXPECT_EQ(std::as_const(joints)[0u]->GetClassName(), "VRectFlanged");
  EXPECT_EQ(std::as_const(joints)[1u]->GetClassName(), "VUnconnectableRectJoint");
  EXPECT_EQ(std::as_const(joints)[2u]->GetClassName(), "MvCircJoint");
  EXPECT_FALSE(joints.Exists(5)) << "the soft joint went with the rest";

  const MvSituation placed(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  // Only index 1 holds a rectangular joint. Index 2 is circular, 9 and -1 hold nothing, and those
  // calls must pass without effect.
  for (int index : {1, 2, 9, -1}) PlaceRectJoint(joints, index, MvRectDim(200, 300), placed);
  const auto* rectangular = static_cast<const MvRectJoint*>(std::as_const(joints)[1u]);
  // MvRectDim takes the height first, so 200 is the height and 300 the width.
  EXPECT_EQ(rectangular->dimension.GetHeight(), 200);
  EXPECT_EQ(rectangular->dimension.GetWidth(), 300);
  EXPECT_EQ(rectangular->situation.origin, AcGePoint3d(1, 2, 3));
  const MvJoint* circular = std::as_const(joints)[2u];
  EXPECT_EQ(circular->situation.origin, AcGePoint3d(0, 0, 0)) << "another family is left as it is";
  // Asking to place a joint at an unused index must not create one there.
  EXPECT_FALSE(joints.Exists(9));
  joints.PurgeAll();
}

TEST(MvRectRules, TheFamilysCatalogueCodesAreOneEachAndBeginWithNoOther) {
  using Role = MvCatalogueCodeRole;
  const Role roles[] = {Role::RectStraightCode,
                        Role::RectShortStraightCode,
                        Role::RectNonStandardStraightCode,
                        Role::RectOffsetOutletTeeCode,
                        Role::RectSymmetricReducerCode,
                        Role::RectAsymmetricReducerCode,
                        Role::RectCircTransitionCode,
                        Role::RectCircSymmetricTransitionCode,
                        Role::RectCircAsymmetricTransitionCode,
                        Role::RectSilencerReworkedName1,
                        Role::RectSilencerReworkedName2,
                        Role::RectSilencerRebuiltPrefix,
                        Role::RectBendSilencerRebuiltPrefix,
                        Role::UsCircTap45Code,
                        Role::UsCircTap45InsulatedCode};
  for (Role role : roles) {
    const std::string_view code = CatalogueCode(role);
    // An empty code would be the beginning of every other code and so clash with the whole table.
    EXPECT_FALSE(code.empty());
    // The comparison runs over the whole catalogue, not just the roles listed above, so a new row
    // of another family can fail here too.
    for (const MvCatalogueCode& row : kCatalogueCodes) {
      if (row.role == role) continue;
      // Both directions are needed because either code may be the longer: "AB" and "ABC" clash
      // whichever is tested first. Equal codes fail as well.
      EXPECT_FALSE(code.starts_with(row.code) || row.code.starts_with(code)) << code << " and " << row.code;
    }
  }
  // The names that take two letters, and those the silencer rules read as four and three.
  for (Role role : {Role::RectSymmetricReducerCode, Role::RectAsymmetricReducerCode,
                    Role::RectCircSymmetricTransitionCode, Role::RectCircAsymmetricTransitionCode})
    EXPECT_EQ(CatalogueCode(role).size(), 2u);
  EXPECT_EQ(CatalogueCode(Role::RectSilencerReworkedName1).size(), 4u);
  EXPECT_EQ(CatalogueCode(Role::RectSilencerReworkedName2).size(), 4u);
  EXPECT_EQ(CatalogueCode(Role::RectSilencerRebuiltPrefix).size(), 3u);
  EXPECT_EQ(CatalogueCode(Role::RectBendSilencerRebuiltPrefix).size(), 3u);
  // The table is indexed by the role's numeric value, so this row must stand at the position its
  // role has in the enum.
  EXPECT_EQ(kCatalogueCodes[static_cast<int>(Role::RectStraightCode)].requiredBySeries, MvSeriesRect);
}

}  // namespace
