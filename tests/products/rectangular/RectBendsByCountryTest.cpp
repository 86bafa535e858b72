// The country rules of the bends, sharp bends, S-bends and stepped offsets: defaults,
// validity, surface and article texts, each country in a child process of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectDouble.h"
#include "products/rectangular/VRectSBend.h"
#include "products/rectangular/VRectSharpBend.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(RectBendsCountry, RulesByCountry) {
  rect_test::ExpectRulesInCountries("RectBendsInCountry", {"DE", "SE", "PT", "DK", "NO"});
}

using rect_test::Made;

// A bend (or sharp bend) of a 200, b = d 400, at a right angle, with the legs and radius
// given, after SetData (the defaults run).
template <class Bend = VRectBend>
std::unique_ptr<Bend> Bent(double e, double f, double r, double angle = kPi / 2) {
  auto bend = Made<Bend>();
  bend->SetData({{"a", 200}, {"b", 400}, {"d", 400}, {"e", e}, {"f", f}, {"angle", angle}, {"r", r}});
  return bend;
}

void SetFlange(MvProduct& product, unsigned int index, RectFlangedType type) {
  VRectFlanged::Cast(product.joints[index])->SetFlangeType(type);
}

// An S-bend of b 200 (a 400) with the offset, length and outlet height given, after
// SetData.
std::unique_ptr<VRectSBend> SBend(double e, double l, double d = 0, double b = 200) {
  auto sbend = Made<VRectSBend>();
  sbend->SetData({{"a", 400}, {"b", b}, {"d", d}, {"e", e}, {"l", l}});
  return sbend;
}

// An S-bend of a 400, b 200, d 200, e 100, l 600 for its article text, no defaults run.
std::unique_ptr<VRectSBend> NamedSBend(double e = 100) {
  auto sbend = Made<VRectSBend>();
  sbend->dimension.Set(200, 400);
  sbend->outletHeight = 200;
  sbend->offset = e;
  sbend->length = 600;
  return sbend;
}

std::unique_ptr<VRectDouble> Offset(double b, double m, double l) {
  auto offset = Made<VRectDouble>();
  offset->SetData({{"a", 200}, {"b", b}, {"m", m}, {"l", l}});
  return offset;
}

TEST(RectBendsInCountry, DISABLED_DE) {
  // A zero radius stays and passes; the radius lies in [100, 400] otherwise.
  EXPECT_EQ(Bent(100, 100, 0)->radius, 0);
  EXPECT_TRUE(Bent(100, 100, 0)->GeometryOK());
  EXPECT_FALSE(Bent(100, 100, 50)->GeometryOK());
  EXPECT_TRUE(Bent(100, 100, 400)->GeometryOK());
  EXPECT_FALSE(Bent(100, 100, 400.5)->GeometryOK());
  // A leg of 30 is not below the minimum 25 and stays, then fails the 40 of the rule; a
  // leg of 20 becomes 50.
  auto legs = Bent(30, 20, 100);
  EXPECT_EQ(legs->leg1Length, 30);
  EXPECT_EQ(legs->leg0Length, 50);
  EXPECT_FALSE(legs->GeometryOK());
  EXPECT_NEAR(Bent(100, 100, 100)->Area(0), 2 * 600 * (kPi / 2 * 500 + 200), 1e-6);
  EXPECT_NEAR(Bent(100, 100, 100)->Area(0), 1182477.8, 0.1);
  EXPECT_EQ(Bent(100, 100, 100)->GetDimensionName(), "P-400-200-90");

  // The sharp bend keeps r 0 and raises its legs from 0 to 50; its straight parts must
  // be 39.99 at least, its legs and radius at most 500 and 400.
  auto sharp = Bent<VRectSharpBend>(0, 0, 0);
  EXPECT_EQ(sharp->radius, 0);
  EXPECT_EQ(sharp->leg1Length, 50);
  EXPECT_EQ(sharp->leg0Length, 50);
  EXPECT_TRUE(Bent<VRectSharpBend>(140, 140, 100)->GeometryOK());
  EXPECT_FALSE(Bent<VRectSharpBend>(139.9, 140, 100)->GeometryOK());
  EXPECT_FALSE(Bent<VRectSharpBend>(140, 139.9, 100)->GeometryOK());
  EXPECT_TRUE(Bent<VRectSharpBend>(450, 450, 400)->GeometryOK());
  EXPECT_FALSE(Bent<VRectSharpBend>(450, 450, 401)->GeometryOK());
  EXPECT_FALSE(Bent<VRectSharpBend>(501, 450, 100)->GeometryOK());
  EXPECT_EQ(Bent<VRectSharpBend>(100, 100, 100)->Area(0), 2 * 600 * (800 + 200));

  // The S-bend keeps an outlet height of its own; its length lies in [b + 80, 2000].
  EXPECT_EQ(SBend(100, 600, 150)->outletHeight, 150);
  EXPECT_EQ(SBend(100, 600, 0)->outletHeight, 200);
  for (double l : {280.0, 2000.0}) EXPECT_TRUE(SBend(100, l, 200)->GeometryOK()) << l;
  for (double l : {279.9, 2000.1}) EXPECT_FALSE(SBend(100, l, 200)->GeometryOK()) << l;
  auto flat = SBend(100, 600, 200);
  flat->dimension.Set(200, 0);
  EXPECT_TRUE(flat->GeometryOK()) << "nothing else is tested there";
  EXPECT_EQ(NamedSBend()->GetDimensionName(), "P-200-400-200-100-600");
}

TEST(RectBendsInCountry, DISABLED_SE) {
  EXPECT_EQ(Bent(100, 100, 0)->radius, 100);
  EXPECT_NEAR(Bent(100, 100, 100)->Area(0), 1008000, 1e-6);
  EXPECT_EQ(Bent(150, 120, 100)->GetDimensionName(), "P 400 200 400 90 100 OTHER 120 150");

  // r = e = f = 0 at a right angle: r 100, each leg tan(45°) · 100 + 25 (its straight
  // part 25 needs no more for the flange).
  auto sharp = Bent<VRectSharpBend>(0, 0, 0);
  EXPECT_EQ(sharp->radius, 100);
  EXPECT_NEAR(sharp->leg1Length, 125, 1e-9);
  EXPECT_NEAR(sharp->leg0Length, 125, 1e-9);
  EXPECT_NEAR(sharp->GetLength(), 200, 1e-9);
  // The legs shown are the straight parts: 150 - 100 and 120 - 100.
  EXPECT_EQ(Bent<VRectSharpBend>(150, 120, 100)->GetDimensionName(), "P 400 200 400 90 100 OTHER 20 50");
  EXPECT_NEAR(Bent<VRectSharpBend>(100, 100, 100)->Area(0), 2.1 * 600 * 600, 1e-6);

  // The S-bend's outlet always takes the inlet's height here.
  auto sbend = SBend(0, 0, 150);
  EXPECT_EQ(sbend->offset, 100);
  EXPECT_EQ(sbend->length, 460) << "30 + 30 + 4 · 100";
  EXPECT_EQ(sbend->outletHeight, 200);
  EXPECT_EQ(SBend(-50, 600)->offset, 100) << "a downward offset is replaced too";
  // The bound 1 + 60 + 200 · tan(atan(100)/2) ≈ 259.01; with no offset 61.
  EXPECT_TRUE(SBend(100, 260)->GeometryOK());
  EXPECT_FALSE(SBend(100, 259)->GeometryOK());
  auto level = SBend(100, 600, 0, 300);
  level->offset = 0;
  level->length = 61.01;
  EXPECT_TRUE(level->GeometryOK());
  level->length = 61;
  EXPECT_FALSE(level->GeometryOK());
  EXPECT_EQ(NamedSBend()->GetDimensionName(), "P 400 200 100 600");

  auto offset = Offset(400, 0, 0);
  EXPECT_EQ(offset->offset, 200);
  EXPECT_EQ(offset->length, 800);
  EXPECT_EQ(offset->GetDimensionName(), "P 400 200 200 800");
  EXPECT_EQ(Offset(400, 30, 0)->length, 120);
  EXPECT_EQ(Offset(400, 30, 90)->length, 90) << "a length is never changed";
}

TEST(RectBendsInCountry, DISABLED_PT) {
  auto bend = Bent(0, 0, 0);
  EXPECT_EQ(bend->radius, 100);
  EXPECT_EQ(bend->leg1Length, 50);
  EXPECT_EQ(bend->leg0Length, 50);
  // The country gives missing legs 100; its flanges ask for no in/out length.
  auto sharp = Bent<VRectSharpBend>(0, 0, 0);
  EXPECT_EQ(sharp->radius, 100);
  EXPECT_EQ(sharp->leg1Length, 100);
  EXPECT_EQ(sharp->leg0Length, 100);
  auto offset = Offset(400, 0, 0);
  EXPECT_EQ(offset->offset, 50);
  EXPECT_EQ(offset->length, 200);
  EXPECT_EQ(Offset(400, 30, 0)->length, 120);
}

TEST(RectBendsInCountry, DISABLED_DK) {
  // No minimum leg: a negative leg is lifted to 0 only, unless a flange needs more (KF20
  // 20, KF30 30 here). Joint 0's flange sizes f, joint 1's e.
  auto bend = Bent(-5, 0, 100);
  EXPECT_EQ(bend->leg1Length, 0);
  EXPECT_EQ(bend->leg0Length, 0);
  SetFlange(*bend, 0, 79);
  SetFlange(*bend, 1, 78);
  bend->SetDefaultData();
  EXPECT_EQ(bend->leg0Length, 30);
  EXPECT_EQ(bend->leg1Length, 20);
  EXPECT_EQ(Bent(150, 120, 100)->GetDimensionName(), "P-400-200-400-90-100-OTHER-OTHER-120-150");

  // The sharp bend pairs them the other way round: joint 0's flange sizes e. Legs
  // tan(45°) · 100 + 0, then the straight part 0 is raised to the flange.
  auto sharp = Bent<VRectSharpBend>(0, 0, 0);
  EXPECT_NEAR(sharp->leg1Length, 100, 1e-9);
  SetFlange(*sharp, 0, 79);
  SetFlange(*sharp, 1, 78);
  sharp->leg1Length = sharp->leg0Length = 0;
  sharp->SetDefaultData();
  EXPECT_NEAR(sharp->leg1Length, 130, 1e-9);
  EXPECT_NEAR(sharp->leg0Length, 120, 1e-9);

  auto sbend = SBend(0, 0, 150);
  EXPECT_EQ(sbend->offset, 100);
  EXPECT_EQ(sbend->length, 450) << "b + 250";
  EXPECT_EQ(sbend->outletHeight, 150);
  EXPECT_EQ(SBend(0, 0, 0)->outletHeight, 200);
  EXPECT_EQ(NamedSBend()->GetDimensionName(), "P-200-400-200-100-600-OTHER-OTHER");
}

TEST(RectBendsInCountry, DISABLED_NO) {
  EXPECT_EQ(Bent(150, 120, 100)->GetDimensionName(), "P-400-200-90");
  const std::string sharp = Bent<VRectSharpBend>(150, 120, 100)->GetDimensionName();
  EXPECT_EQ(sharp, "P-400-200-90");
  EXPECT_EQ(NamedSBend()->GetDimensionName(), "P-400-200-100-600");
  EXPECT_EQ(NamedSBend(-100)->GetDimensionName(), "P-400-200--100-600");
  EXPECT_EQ(SBend(100, 600, 150)->outletHeight, 200);
  auto offset = Offset(400, 200, 800);
  EXPECT_EQ(offset->GetDimensionName(), "P-400-200-200-800");
}

}  // namespace
