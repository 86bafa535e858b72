#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CatalogueTestBase.h"

namespace {

using Values = std::vector<double>;

TEST(MvProductBuilder, FreshCatalogueHasOnlyItsClassTables) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  EXPECT_EQ(builder.Count(), 0);
  EXPECT_TRUE(builder.groupInfos.empty());
  EXPECT_TRUE(builder.productDimensions.empty());
  EXPECT_EQ(builder.configClasses.size(), 105u);
  EXPECT_EQ(builder.configClasses.count("VRectSBend"), 1u);
  EXPECT_EQ(builder.configClasses.count("VCircRectTapSection"), 1u);
  EXPECT_EQ(builder.configClasses.count("VCircBend"), 0u);

  ASSERT_EQ(builder.classAliases.size(), 6u);
  const auto [first, last] = builder.classAliases.equal_range("VFlatOvalSharpBend");
  ASSERT_EQ(std::distance(first, last), 1);
  EXPECT_EQ(first->second, "VFlatOvalBend");
  EXPECT_EQ(builder.classAliases.find("VFlatOvalShortEasyBend")->second, "VFlatOvalEasyBend");
  EXPECT_EQ(builder.classAliases.count("VCircBend"), 0u);
}

TEST(MvProductBuilder, EightValueFormLeavesOutMissingParameters) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  builder.AddItem("P", "D", 100, -1, 500, -1, NAN, -1, -1, -1);
  EXPECT_EQ(builder.Count(), 1);
  EXPECT_EQ(builder.dimensionParams.at("D"), (Values{100, 500}));
  EXPECT_EQ(builder.dimensionArtNrs.at("D"), "");
  EXPECT_EQ(builder.dimensionProducts.find("D")->second, "P");
}

TEST(MvProductBuilder, RepeatedSizeKeepsItsFirstValuesAndBothLinks) {
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  builder.AddItem("P", "D", {1, 2}, "first");
  builder.AddItem("P", "D", {3, 4, 5}, "second");
  EXPECT_EQ(builder.Count(), 1);
  EXPECT_EQ(builder.dimensionParams.at("D"), (Values{1, 2}));
  EXPECT_EQ(builder.dimensionArtNrs.at("D"), "first");
  EXPECT_EQ(builder.productDimensions.count("P"), 2u);
  EXPECT_EQ(builder.dimensionProducts.count("D"), 2u);
}

}  // namespace
