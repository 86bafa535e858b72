// The country rules of the tees, cross tees, radius tees, dovetails and Y-branches:
// defaults, validity, surface and article texts, each country in a child process of its
// own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/MvCatalogueCodes.h"
#include "product/VRectFlanged.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectDovetail.h"
#include "products/rectangular/VRectDovetailX.h"
#include "products/rectangular/VRectRadiusTee.h"
#include "products/rectangular/VRectSharpDovetail.h"
#include "products/rectangular/VRectTee.h"
#include "products/rectangular/VRectXTee.h"
#include "products/rectangular/VRectYBranch.h"

namespace {

using rect_test::Made;

TEST(RectTeesCountry, RulesByCountry) {
  rect_test::ExpectRulesInCountries("RectTeesInCountry", {"DE", "BE", "RO", "BG", "SE", "DK", "PT", "NO"});
}

// A product of the code (Made) with the values set by name: the defaults run.
template <class Product>
std::unique_ptr<Product> Sized(const MvObject::DataMap& data, const char* code = "P") {
  auto product = Made<Product>(code);
  product->SetData(data);
  return product;
}

// The tee of b 600, h 300, d 500, a 400, n 225, l 750, m 125 and the radius, no
// defaults run.
std::unique_ptr<VRectTee> NamedTee(double r = 0) {
  auto tee = Made<VRectTee>();
  tee->section.Set(400, 600);
  tee->branchWidth = 300;
  tee->outletWidth = 500;
  tee->inletLength = 225;
  tee->length = 750;
  tee->branchLength = 125;
  tee->radius = r;
  return tee;
}

// A tee of a 400, b 600, d 500, h 300 with the radius given, after SetData.
std::unique_ptr<VRectTee> TeeWithRadius(double r) {
  return Sized<VRectTee>({{"a", 400}, {"b", 600}, {"d", 500}, {"h", 300}, {"r", r}});
}

// The radius tee, dovetail and dovetail cross of b 600, a 400, h 300, r 125, m 0 (the
// angle as constructed).
template <class Product>
std::unique_ptr<Product> NamedCurved() {
  return Sized<Product>({{"a", 400}, {"b", 600}, {"h", 300}, {"r", 125}, {"m", 50}});
}

// A Y-branch of a 300, b 600, d 250, h 200, e 30 with the gap and length given.
std::unique_ptr<VRectYBranch> YBranch(double m, double l) {
  return Sized<VRectYBranch>({{"a", 300}, {"b", 600}, {"d", 250}, {"h", 200}, {"e", 30}, {"m", m}, {"l", l}});
}

// The limits of "DE", "BE", "RO" and "BG" on a tee of a 400, each case on one bound:
// just inside it valid, just beyond it invalid, every other rule kept.
void ExpectDinTeeLimits() {
  const std::string offsetCode(CatalogueCode(MvCatalogueCodeRole::RectOffsetOutletTeeCode));
  const struct {
    const char* what;
    double d, n, l, m, r, e;
    bool valid;
  } cases[] = {
      {"the base", 500, 225, 750, 300, 100, 0, true},
      {"r 400", 800, 500, 1500, 900, 400, 0, true},
      {"r above 400", 800, 500, 1500, 900, 400.5, 0, false},
      {"r below 0", 500, 225, 750, 300, -0.5, 0, false},
      {"n - r 40", 500, 140, 750, 300, 100, 0, true},
      {"n - r below 40", 500, 139, 750, 300, 100, 0, false},
      {"m - r 40", 800, 225, 750, 140, 100, 0, true},
      {"m - r below 40", 800, 225, 750, 139, 100, 0, false},
      {"the branch end r + 40 past the inlet", 500, 225, 750, 240, 100, 0, true},
      {"the branch end short of it", 500, 225, 750, 239, 100, 0, false},
      {"the branch end short of it by e", 500, 225, 750, 300, 100, 61, false},
      {"e within it", 500, 225, 750, 300, 100, 60, true},
      {"l h + r + n + 40", 500, 225, 665, 300, 100, 0, true},
      {"l below it", 500, 225, 664, 300, 100, 0, false},
  };
  for (const auto& c : cases) {
    auto tee = Made<VRectTee>(offsetCode.c_str());
    tee->section.Set(400, 600);
    tee->branchWidth = 300;
    tee->outletWidth = c.d;
    tee->inletLength = c.n;
    tee->length = c.l;
    tee->branchLength = c.m;
    tee->radius = c.r;
    tee->outletOffset = c.e;
    EXPECT_EQ(tee->GeometryOK(), c.valid) << c.what;
  }
}

// The rules "DE", "RO" and "BG" share: r 0 stays (-5 becomes 100), no "e" but for the
// offset-outlet tee, the limits of the radius and the straights, the surface and names.
void ExpectGermanRules() {
  EXPECT_EQ(TeeWithRadius(0)->radius, 0);
  EXPECT_EQ(TeeWithRadius(-5)->radius, 100);
  ExpectDinTeeLimits();

  // r 100, s 50: n = m = 150, the branch reaches b + r + s: m 250; every straight holds.
  auto tee = Sized<VRectTee>({{"a", 400}, {"b", 600}, {"d", 500}, {"h", 300}, {"r", 100}, {"n", 225}, {"m", 300},
                             {"l", 750}, {"e", 30}});
  EXPECT_EQ(kit::PublishedNames(*tee), (std::vector<std::string>{"a", "b", "d", "h", "l", "m", "n", "r"}));
  EXPECT_EQ(tee->GetData("e"), 0);
  EXPECT_TRUE(tee->GeometryOK());
  tee->radius = 450;
  EXPECT_FALSE(tee->GeometryOK());
  tee->radius = 100;
  tee->length = 5000;
  EXPECT_TRUE(tee->GeometryOK());
  tee->length = 5001;
  EXPECT_FALSE(tee->GeometryOK()) << "too long although every straight is long enough";
  tee->length = 750;
  tee->branchLength = 139;
  EXPECT_FALSE(tee->GeometryOK()) << "the branch straight below 40";
  tee->outletOffset = 30;
  tee->SetDefaultData();
  EXPECT_EQ(tee->outletOffset, 0);

  const std::string offsetCode(CatalogueCode(MvCatalogueCodeRole::RectOffsetOutletTeeCode));
  auto offset = Sized<VRectTee>({{"a", 400}, {"b", 600}, {"d", 500}, {"h", 300}, {"e", 30}}, offsetCode.c_str());
  EXPECT_EQ(offset->GetData("e"), 30);
  EXPECT_EQ(offset->outletOffset, 30);
  EXPECT_EQ(kit::PublishedNames(*offset).back(), "r");
  EXPECT_EQ(kit::PublishedNames(*offset).size(), 9u);

  EXPECT_DOUBLE_EQ(NamedTee()->Area(0), 1675000);
  EXPECT_DOUBLE_EQ(NamedTee()->Area(10), 1675000);
  EXPECT_EQ(NamedTee()->GetDimensionName(), "P-600-300-500-400-125-225-750");

  EXPECT_EQ(Sized<VRectXTee>({{"a", 300}, {"b", 500}})->GetDimensionName(), "P-500-300-500-750");
  auto dovetail = Sized<VRectDovetail>({{"a", 400}, {"b", 600}, {"h", 300}, {"r", 125}});
  EXPECT_EQ(dovetail->GetDimensionName(), "P-600-400-300-2-125-0");
  auto sharp = Sized<VRectSharpDovetail>({{"a", 400}, {"b", 600}, {"h", 300}, {"r", 125}});
  EXPECT_EQ(sharp->GetDimensionName(), "P-600-400-300-2-125-0");

  EXPECT_TRUE(YBranch(40, 2000)->GeometryOK());
  EXPECT_TRUE(YBranch(40, 200)->GeometryOK());
  EXPECT_FALSE(YBranch(39, 1000)->GeometryOK());
  EXPECT_FALSE(YBranch(100, 2001)->GeometryOK());
  EXPECT_FALSE(YBranch(100, 199)->GeometryOK());
  EXPECT_EQ(YBranch(100, 700)->GetDimensionName(), "P-300-600-250-30-200-100-700");
}

TEST(RectTeesInCountry, DISABLED_DE) { ExpectGermanRules(); }
TEST(RectTeesInCountry, DISABLED_RO) { ExpectGermanRules(); }
TEST(RectTeesInCountry, DISABLED_BG) { ExpectGermanRules(); }

TEST(RectTeesInCountry, DISABLED_BE) {
  EXPECT_EQ(TeeWithRadius(0)->radius, 100);
  EXPECT_EQ(Sized<VRectTee>({{"a", 400}, {"b", 600}, {"e", 30}})->GetData("e"), 0);
  EXPECT_DOUBLE_EQ(NamedTee()->Area(10), 1675000);
  ExpectDinTeeLimits();
}

TEST(RectTeesInCountry, DISABLED_SE) {
  EXPECT_EQ(TeeWithRadius(0)->radius, 100);
  EXPECT_EQ(TeeWithRadius(-5)->radius, 100);
  // The straights n - r, m - r and l - h - n - r, and r, after the inlet's flange.
  EXPECT_EQ(NamedTee(100)->GetDimensionName(), "P 600 300 500 400 OTHER 125 25 125 100");
  EXPECT_EQ(Sized<VRectXTee>({{"a", 300}, {"b", 500}})->GetDimensionName(), "P 500 300 500 750");
  EXPECT_EQ(NamedCurved<VRectRadiusTee>()->GetDimensionName(), "P 600 400 300 2 125 50");
  EXPECT_EQ(NamedCurved<VRectDovetailX>()->GetDimensionName(), "P 600 400 300 2 125 50");
  EXPECT_EQ(Sized<VRectDovetail>({{"b", 600}})->radius, 125);
  EXPECT_TRUE(YBranch(39, 2001)->GeometryOK());
  EXPECT_EQ(YBranch(100, 700)->GetDimensionName(), "P 600 300 250 100 200 700");
}

TEST(RectTeesInCountry, DISABLED_DK) {
  EXPECT_EQ(NamedTee(100)->GetDimensionName(), "P-600-300-500-400-OTHER-OTHER-OTHER-125-25-125-100");
  auto cross = Sized<VRectXTee>({{"b", 500}});
  EXPECT_EQ(cross->branchLength, 100);
  EXPECT_EQ(cross->runLength, 100);
  EXPECT_EQ(cross->length, 700);
  auto radiusTee = Sized<VRectRadiusTee>({{"b", 400}});
  EXPECT_EQ(radiusTee->radius, 100);
  EXPECT_EQ(radiusTee->length, 600);
  EXPECT_EQ(Sized<VRectDovetail>({{"b", 600}})->radius, 100);
}

TEST(RectTeesInCountry, DISABLED_PT) {
  EXPECT_EQ(Sized<VRectDovetail>({{"b", 600}})->radius, 150);
  EXPECT_EQ(Sized<VRectSharpDovetail>({{"b", 600}})->radius, 150);
  EXPECT_EQ(Sized<VRectDovetailX>({{"b", 600}})->radius, 150);
  EXPECT_EQ(Sized<VRectRadiusTee>({{"b", 600}})->radius, 125) << "the radius tee has no such rule";
  // s is 50 here: n = m = r + 50.
  auto tee = TeeWithRadius(100);
  EXPECT_EQ(tee->inletLength, 150);
  EXPECT_EQ(tee->GetDimensionName(), "P-600-300-500-400-250-150-600");
}

TEST(RectTeesInCountry, DISABLED_NO) {
  // A flanged inlet asking for 80 where its straight is 60, the other straights long
  // enough: n and l grow by 20, m stays.
  auto tee = NamedTee(100);
  tee->inletLength = 160;
  tee->branchLength = 250;
  const double flangeLengths[] = {80, 20, 20};
  for (unsigned int index = 0; index < 3; ++index) {
    VRectFlanged::Cast(tee->joints[index])->flangeLength = flangeLengths[index];
  }
  tee->SetDefaultData();
  EXPECT_EQ(tee->inletLength, 180);
  EXPECT_EQ(tee->length, 770);
  EXPECT_EQ(tee->branchLength, 250);
  EXPECT_EQ(NamedTee()->GetDimensionName(), "P-600-300-500-400-125-225-750");
}

}  // namespace
