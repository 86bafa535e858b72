// The catalogue-code table and the sample catalogues that tools/catalogue writes against
// it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "CatalogueTestBase.h"
#include "catalogue/MvCatalogueCodes.h"

namespace {

using Role = MvCatalogueCodeRole;

bool UpperLetters(std::string_view code, std::size_t count) {
  if (code.size() != count) return false;
  for (char c : code)
    if (!std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST(MvCatalogueCodes, CodesHaveTheirFormsAndNoFamilyHidesAnother) {
  for (Role role : {Role::FallbackProductId, Role::DefaultStraightId})
    EXPECT_TRUE(UpperLetters(CatalogueCode(role), 2)) << CatalogueCode(role);
  for (Role role : {Role::DoubleWallStraightId, Role::DoubleWall2StraightId})
    EXPECT_EQ(CatalogueCode(role).size(), 4u) << CatalogueCode(role);
  for (Role role : {Role::ShortTeeCode, Role::ShortCrossCode})
    EXPECT_TRUE(UpperLetters(CatalogueCode(role), 4)) << CatalogueCode(role);
  for (Role role : {Role::TeeCode, Role::CrossCode, Role::BootTeeCode, Role::LateralTeeCode, Role::LateralCrossCode,
                    Role::YBranchCode})
    EXPECT_TRUE(UpperLetters(CatalogueCode(role), 3)) << CatalogueCode(role);
  const Role families[] = {Role::ShortTeeCode,   Role::ShortCrossCode,   Role::TeeCode,    Role::CrossCode,
                           Role::BootTeeCode,    Role::LateralTeeCode,   Role::LateralCrossCode,
                           Role::YBranchCode};
  for (Role a : families)
    for (Role b : families)
      if (a != b) {
        EXPECT_FALSE(BeginsWithCatalogueCode(CatalogueCode(a), b)) << CatalogueCode(a);
      }
}

// The US families are matched on as many characters as their rules state; family 1R is
// a family-1 tee too, and a role without a code (a table without the row) applies none.
TEST(MvCatalogueCodes, UsFamiliesHaveTheirLengths) {
  for (Role role : {Role::UsTeeFamily1, Role::UsTeeFamily2, Role::UsTeeFamily4, Role::UsCrossFamily1,
                    Role::UsCrossFamily4})
    EXPECT_TRUE(UpperLetters(CatalogueCode(role), 3)) << CatalogueCode(role);
  for (Role role : {Role::UsTeeFamily1R, Role::UsTeeFamily3, Role::UsCrossFamily3})
    EXPECT_TRUE(UpperLetters(CatalogueCode(role), 4)) << CatalogueCode(role);
  EXPECT_TRUE(BeginsWithCatalogueCode(CatalogueCode(Role::UsTeeFamily1R), Role::UsTeeFamily1));
  EXPECT_FALSE(BeginsWithCatalogueCode(CatalogueCode(Role::UsTeeFamily1), Role::UsTeeFamily1R)) << "too short";
  EXPECT_EQ(CatalogueCodeIn({}, Role::UsTeeFamily1), "");
  EXPECT_FALSE(BeginsWithCode("UTE100", ""));
  for (const MvCatalogueCode& row : kCatalogueCodes) EXPECT_FALSE(row.code.empty()) << row.roleName;
}

// The flat-oval codes: the US bend prefix of four characters, and long forms that are
// no codes of the families the rules match by prefix.
TEST(MvCatalogueCodes, FlatOvalCodesHaveTheirForms) {
  EXPECT_TRUE(UpperLetters(CatalogueCode(Role::FlatOvalUsBendPrefix), 4)) << CatalogueCode(Role::FlatOvalUsBendPrefix);
  for (Role code : {Role::FlatOvalLongReducerCode, Role::FlatOvalLongEccReducerCode, Role::FlatOvalLongCircTransCode,
                    Role::FlatOvalLongCircEccTransCode})
    for (Role family : {Role::ShortTeeCode, Role::ShortCrossCode, Role::TeeCode, Role::CrossCode, Role::BootTeeCode,
                        Role::LateralTeeCode, Role::LateralCrossCode, Role::YBranchCode})
      EXPECT_FALSE(BeginsWithCatalogueCode(CatalogueCode(code), family)) << CatalogueCode(code);
}

// The nozzle tubes' names begin with the maker's series: three capitals and a hyphen.
TEST(MvCatalogueCodes, TheNozzleTubePrefixIsThreeCapitalsAndAHyphen) {
  const std::string_view prefix = CatalogueCode(Role::NozzleTubeSeriesPrefix);
  ASSERT_EQ(prefix.size(), 4u);
  EXPECT_TRUE(UpperLetters(prefix.substr(0, 3), 3)) << prefix;
  EXPECT_EQ(prefix.back(), '-');
}

std::string SamplePath(const std::string& country) {
  return std::string(AERODUX_DATA_DIR) + "/Db/" + country + "/products.qpd";
}

TEST_F(CatalogueTest, SampleHoldsTheTablesProductIds) {
  MvProductBuilder builder(&proportions);
  ASSERT_EQ(builder.ReadFile(SamplePath("SE")), MvDef::eOk);
  for (Role role : {Role::FallbackProductId, Role::DefaultStraightId})
    EXPECT_TRUE(builder.groupInfos.contains(std::string(CatalogueCode(role)))) << CatalogueCode(role);
  EXPECT_EQ(builder.groupInfos.at(std::string(CatalogueCode(Role::DefaultStraightId))).className, "VCircStraight");
  EXPECT_EQ(builder.groupInfos.at(std::string(CatalogueCode(Role::TeeCode))).className, "VCircTee");
  // The default series' standard sizes come from its straight.
  std::vector<double> sizes;
  builder.GetStandardDimensions(MvSeriesVexa, sizes);
  EXPECT_EQ(sizes, (std::vector<double>{100, 125, 160, 200, 250, 315, 400, 500, 630}));
}

// Each joint group's name spells its joint classes in joint order.
TEST_F(CatalogueTest, SampleJointGroupsAreNamedByTheirEnds) {
  const std::map<std::string, std::string> letters{
      {"VCircFemale", "Fe"},     {"VCircMale", "Ma"},       {"VTransferEnd", "Te"},     {"VCircEnd", "Ce"},
      {"VRectFlanged", "Re"},    {"VFlatOvalFemale", "FoFe"}, {"VFlatOvalMale", "FoMa"}};
  for (const std::string country : {"SE", "DK"}) {
    MvProportions table(country);
    MvProductBuilder builder(&table);
    ASSERT_EQ(builder.ReadFile(SamplePath(country)), MvDef::eOk) << country;
    ASSERT_FALSE(builder.jointGroups.empty()) << country;
    for (const auto& [name, joints] : builder.jointGroups) {
      std::string spelt;
      for (const std::string& joint : joints) spelt += letters.contains(joint) ? letters.at(joint) : "?";
      EXPECT_EQ(name, spelt) << country;
    }
  }
}

}  // namespace
