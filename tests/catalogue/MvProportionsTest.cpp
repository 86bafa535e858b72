/*
 * Tests the duct proportions: the minimum-length lookup, the rules and defaults that depend on the
 * country, and the conversion between the file's millimetres and the working unit. Values() gives
 * lengths in the working unit and Millimetres() the file's figures, and the two must stay in step
 * through reading, writing and setting.
 */
#include <gtest/gtest.h>

#include "CatalogueBytes.h"
#include "CatalogueTestBase.h"
#include "settings/MvRegUnits.h"

namespace {

TEST(MvProportions, CircMinLengthTakesTheSmallestDiameterAtOrAbove) {
  MvProportions proportions("SE");
  // Without a table the answer is 10 for any series that has no rule of its own.
  EXPECT_EQ(proportions.GetCircMinLength(100, "Vexa"), 10.0);
  proportions.SetCircMinLengths({{100, 500}, {200, 1000}});
  struct Case { double diameter, length; };
  // 150 lies between the rows and takes the one for 200, so 1000. 250 is above every row and falls
  // back to the last one, while 50 takes the first, 500.
  for (const Case& c : {Case{100, 500}, Case{150, 1000}, Case{250, 1000}, Case{50, 500}})
    EXPECT_EQ(proportions.GetCircMinLength(c.diameter, "Vexa"), c.length) << c.diameter;
}

TEST(MvProportions, UsSeriesRules) {
  MvProportions us("US");
  struct Case { const char* series; double diameter, length; };
  // Double Wall changes from 12 to 16 above 14, Double Wall2 only above 16. The series name is
  // case-sensitive: in lower case it gets the general 10.
  for (const Case& c : {Case{"Double Wall", 14, 12}, Case{"Double Wall", 15, 16},
                        Case{"Double Wall2", 16, 12}, Case{"Double Wall2", 17, 16},
                        Case{"double wall", 14, 10}})
    EXPECT_EQ(us.GetCircMinLength(c.diameter, c.series), c.length) << c.series << c.diameter;
  us.SetCircMinLengths({{100, 3}});
  // The table says 3, but in the US the Vexa series does not go below 5. Another series, or Vexa
  // in Sweden, keeps the 3.
  EXPECT_EQ(us.GetCircMinLength(100, "Vexa"), 5.0);
  EXPECT_EQ(us.GetCircMinLength(100, "Other"), 3.0);
  MvProportions se("SE");
  se.SetCircMinLengths({{100, 3}});
  EXPECT_EQ(se.GetCircMinLength(100, "Vexa"), 3.0);
}

TEST(MvProportions, CountryDefaults) {
  EXPECT_EQ(MvProportions("DK").Values().rectBendStraight, 0.0);
  EXPECT_EQ(MvProportions("SE").Values().rectBendStraight, 25.0);
  EXPECT_EQ(MvProportions("IT").Values().foConnectorLength, 15.0);
  EXPECT_EQ(MvProportions("SE").Values().foConnectorLength, 10.0);
  const MvProportions se("SE");
  const MvProportionValues& v = se.Values();
  EXPECT_EQ(v.foStraightMinLength, 2540.0);
  EXPECT_EQ(v.foYOffset, 6.3);
  EXPECT_EQ(v.rectConnectorThickness, 10.0);
}

// Reading in inches converts every length once from the millimetres of the file; the
// file written afterwards holds the same millimetres, and a second read converts again
// from the file, never from the converted values.
class ProportionUnitTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The unit is process-wide state, so TearDown puts millimetres back; otherwise later tests
    // would read their lengths in inches.
    MvRegUnits::SetMeasureUnit("inch");
  }
  void TearDown() override {
    MvRegUnits::SetMeasureUnit("mm");
    CatalogueTest::TearDown();
  }
};

TEST_F(ProportionUnitTest, ConvertsOnceAndWritesMillimetres) {
  const std::string file =
      catalogue_test::CatalogueFile(11, catalogue_test::SampleSections(11));
  MvProductBuilder builder(&proportions);
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  const MvProportionValues& p = proportions.Values();
  EXPECT_DOUBLE_EQ(p.spigotAddition, 11 / 25.4);
  EXPECT_DOUBLE_EQ(p.foFlangeThickness, 34 / 25.4);
  EXPECT_DOUBLE_EQ(p.foBootOffset, 4.0);
  EXPECT_DOUBLE_EQ(p.reserved2, 14 / 25.4);
  // These two are expected exactly as stored, without the division by 25.4 that the lengths around
  // them go through.
  EXPECT_EQ(p.foRectTransA, 0.0266);
  EXPECT_EQ(p.foRectTransB, 0.1764);
  EXPECT_EQ(proportions.Millimetres().spigotAddition, 11.0);
  // The minimum-length table is used as stored.
  EXPECT_EQ(proportions.GetCircMinLength(150, ""), 1000.0);

  EXPECT_EQ(WrittenBytes(builder), file);
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  // Still 11 / 25.4, about 0.433. Converting the already converted value again would give about
  // 0.017.
  EXPECT_DOUBLE_EQ(proportions.Values().spigotAddition, 11 / 25.4);
}

TEST_F(ProportionUnitTest, OlderFileKeepsLaterBlocksWithoutConvertingThemTwice) {
  const std::string file = catalogue_test::CatalogueFile(1, catalogue_test::SampleSections(1));
  MvProductBuilder builder(&proportions);
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  // The second read is the point of the test: a value kept from before, not supplied by the file,
  // would shrink from 2 inches to about 0.08 if it were converted again.
  ASSERT_EQ(ReadBytes(builder, file), MvDef::eOk);
  EXPECT_DOUBLE_EQ(proportions.Values().foSharpBendAddition, 2.0);
  EXPECT_DOUBLE_EQ(proportions.Values().foFlangeLimit, 250 / 25.4);
  EXPECT_EQ(proportions.Millimetres().foSharpBendAddition, 2 * 25.4);
}

TEST_F(ProportionUnitTest, FlangeLimitSetInTheWorkingUnit) {
  MvProductBuilder builder(&proportions);
  ASSERT_EQ(ReadBytes(builder, catalogue_test::CatalogueFile(11, catalogue_test::SampleSections(11))),
            MvDef::eOk);
  // The setter takes inches here and has to update both sets: 10 in the working values and 254 in
  // the millimetres.
  proportions.SetFoFlangeLimit(10.0);
  EXPECT_EQ(proportions.Values().foFlangeLimit, 10.0);
  EXPECT_DOUBLE_EQ(proportions.Millimetres().foFlangeLimit, 254.0);
}

}  // namespace
