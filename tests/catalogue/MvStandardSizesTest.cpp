// Standard sizes of the circular series, read from their straights' dimension ids, and
// the size rules of the tee and cross families.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestBase.h"
#include "catalogue/MvCatalogueCodes.h"

namespace {

using Sizes = std::vector<double>;
using Role = MvCatalogueCodeRole;

std::string Code(Role role) { return std::string(CatalogueCode(role)); }

class StandardSizes : public CatalogueTest {
 protected:
  // The straight of a series with sizes named "<straight>-<size>", diameters as named.
  void AddStraight(Role role, const Sizes& sizes) {
    const std::string productId = Code(role);
    builder.groupInfos[productId].className = "VCircStraight";
    for (double size : sizes) builder.AddItem(productId, productId + "-" + FormatNumber(size, 1), {size, 3000}, "");
  }
  void SetUp() override {
    CatalogueTest::SetUp();
    builder.classMeasures["VCircStraight"] = {{"diameter", true}, {"length", false}};
  }

  MvProductBuilder builder{&proportions};
};

TEST_F(StandardSizes, SnappingToAllowedSizes) {
  AddStraight(Role::DefaultStraightId, {125, 63, 100, 80});
  Sizes sizes;
  builder.GetStandardDimensions("Vexa", sizes);
  EXPECT_EQ(sizes, (Sizes{63, 80, 100, 125}));
  const struct {
    double request;
    bool valid;
    double result;
  } cases[] = {{80, true, 80}, {90, true, 100}, {130, true, 125}, {50, true, 80}, {63, true, 63}, {62.5, true, 80}};
  for (const auto& c : cases) {
    double size = c.request;
    EXPECT_EQ(builder.StandardDimensionIsValid(size, "AXB90", "vexa"), c.valid) << c.request;
    EXPECT_EQ(size, c.result) << c.request;
  }
}

// A tee of the default series stops at 60: of 56, 80 and 100 only the smallest is
// allowed, and the smallest size is taken only when asked for.
TEST_F(StandardSizes, OnlyTheSmallestAllowedIsTakenOnlyWhenAskedFor) {
  AddStraight(Role::DefaultStraightId, {56, 80, 100});
  const std::string tee = Code(Role::TeeCode) + "90";
  const struct {
    double request;
    bool valid;
    double result;
  } cases[] = {{56, true, 56}, {50, false, 50}, {60, false, 60}, {90, false, 90}, {200, false, 200}};
  for (const auto& c : cases) {
    double size = c.request;
    EXPECT_EQ(builder.StandardDimensionIsValid(size, tee, "Vexa"), c.valid) << c.request;
    EXPECT_EQ(size, c.result) << c.request;
  }
}

TEST_F(StandardSizes, TeeAndCrossRules) {
  const std::string tee = Code(Role::TeeCode), cross = Code(Role::CrossCode) + "-1";
  const std::string shortTee = Code(Role::ShortTeeCode) + "X", shortCross = Code(Role::ShortCrossCode);
  const struct {
    int size;
    std::string productId;
    const char* series;
    bool allowed;
  } cases[] = {
      {58, tee, "Double Wall", true},        {60, tee, "Double Wall", false},  {11, tee, "Double Wall", false},
      {9, tee, "Double Wall", true},         {10, cross, "Double Wall", true}, {61, cross, "Vexa", false},
      {60, cross, "Vexa", true},             {56, tee, "Double Wall2", true},  {58, tee, "Double Wall2", false},
      {9, tee, "Double Wall2", false},       {7, tee, "Double Wall2", true},
      // Short tees and crosses keep the even rule only.
      {61, shortTee, "Vexa", true},          {11, shortTee, "Vexa", true},     {11, shortCross, "Double Wall", false},
      {100, shortCross, "Double Wall", true},
      // The rules compare series exactly, and a product id must hold the whole code.
      {61, tee, "vexa", true},               {11, tee, "double wall", true},
      {99, tee.substr(0, 2), "Vexa", true},  {99, "AXB90", "Vexa", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MvProductBuilder::StandardDimensionIsValidForProduct(c.size, c.productId, c.series), c.allowed)
        << c.size << " " << c.productId << " " << c.series;
}

TEST_F(StandardSizes, SizesOfADoubleWallSeriesForATee) {
  AddStraight(Role::DoubleWallStraightId, {62, 56, 60, 58});
  AddStraight(Role::DoubleWall2StraightId, {40, 63});
  const std::string tee = Code(Role::TeeCode);
  const struct {
    const char* series;
    int limit;
    Sizes expected;
  } cases[] = {
      {"Double Wall", 1000, {56, 58}}, {"Double Wall", 57, {56}}, {"Double Wall", 0, {}},
      // The sizes of the second straight, but no rule: the name is not the series'.
      {"double wall2", 1000, {40, 63}}, {"Double Wall2", 1000, {40}},
  };
  for (const auto& c : cases) {
    Sizes sizes{-1};  // appended to
    builder.GetStandardDimensionsForProduct(tee, c.series, sizes, c.limit);
    Sizes expected{-1};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(sizes, expected) << c.series << " " << c.limit;
  }
}

// The number after the first "-", read in the C locale; 0 where a letter starts.
TEST_F(StandardSizes, SizesReadFromDimensionIds) {
  const std::string straight = Code(Role::DefaultStraightId);
  builder.groupInfos[straight].className = "VCircStraight";
  const std::pair<std::string, double> ids[] = {
      {straight + "-x5", 1},   {straight + "- 30", 2},    {"75", 3},          {straight + "-12.5mm", 4},
      {straight + "-nan", 5},  {straight + "-1-2", 6},    {straight + "-+8", 7}, {straight + "--9", 8},
  };
  for (const auto& [id, order] : ids) builder.AddItem(straight, id, {order}, "");
  Sizes sizes;
  builder.GetStandardDimensions(MvSeriesVexa, sizes);
  EXPECT_EQ(sizes, (Sizes{0, 30, 75, 12.5, 0, 1, 8, -9}));
}

TEST_F(StandardSizes, ASeriesWithoutAStraightHasNoSizes) {
  AddStraight(Role::DefaultStraightId, {63, 80});
  for (const char* series : {"Nowhere", "Double Wall", ""}) {
    Sizes sizes;
    builder.GetStandardDimensions(series, sizes);
    EXPECT_TRUE(sizes.empty()) << series;
    double size = 63;
    EXPECT_FALSE(builder.StandardDimensionIsValid(size, "AXB90", series)) << series;
    EXPECT_EQ(size, 63) << series;
  }
}

}  // namespace
