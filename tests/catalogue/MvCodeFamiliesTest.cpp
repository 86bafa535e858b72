// The tees, crosses and Y-branches of the code families, over the standard sizes of the
// default series' straight.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CatalogueTestProducts.h"
#include "catalogue/MvCatalogueCodes.h"
#include "util/MvUtil.h"

namespace {

using Role = MvCatalogueCodeRole;
using Measures = std::map<std::string, double>;
using Product = std::unique_ptr<MvProduct>;

// The fixture's catalogue holds one straight with its standard sizes and one record for each
// family code, so a test can ask for diameters and see which size they end at, which measures
// follow, or that nothing is made.
class CodeFamilies : public CatalogueProductTest {
 protected:
  // The base set-up runs first and these records are added on top of it. A test may then alter the
  // builder's records for its own case, as the set name and erased record further down do.
  void SetUp() override {
    CatalogueProductTest::SetUp();
    builder.classMeasures["VCircStraight"] = {{"diameter", true}, {"length", false}};
    AddRecord("SR", "VCircStraight", MvSeriesVexa, 1);
    // Each item holds its values in the order diameter, length. The list has gaps that the tests
    // use: nothing lies between 63 and 80 or between 80 and 100, so 70 ends at 80 and 90 at 100.
    for (double size : {63, 80, 100, 125, 160, 200, 250, 315, 400})
      builder.AddItem("SR", "SR-" + FormatNumber(size, 0), {size, 3000}, "");
    // The maximum rule of the tees and crosses (60 in the default series) would refuse
    // these sizes; a set that is the default series only without regard to case gets its
    // sizes but not its rules.
    for (Role role : {Role::TeeCode, Role::CrossCode, Role::BootTeeCode, Role::LateralTeeCode,
                      Role::LateralCrossCode, Role::YBranchCode, Role::ShortTeeCode, Role::ShortCrossCode})
      AddRecord(std::string(CatalogueCode(role)), "VCircTee", "VEXA");
  }

  // The measures the family gives, or none when it makes no product.
  std::optional<Measures> Of(Role role, int lining, double main, double branch, double second = 0) {
    Measures measures;
    // A refusal is the false returned here. Whatever the map holds at that point is dropped, so a
    // test cannot take leftover values for the measures of a product.
    if (!builder.CodeFamilyMeasures(role, lining, main, branch, second, measures)) return std::nullopt;
    return measures;
  }
};

// The plain tee's map is compared as a whole, so a measure too many fails as surely as a wrong
// one. The boot and lateral tees check only the measures in which they differ from it.
TEST_F(CodeFamilies, TeesTakeTheirLengthsFromTheDiametersWithTheLining) {
  const auto tee = Of(Role::TeeCode, 0, 100, 80);
  ASSERT_TRUE(tee);
  EXPECT_EQ(*tee, (Measures{{"diameter1", 100}, {"diameter2", 100}, {"diameter3", 80}, {"length", 88.625},
                            {"length3", 54}, {"length4", 0}, {"bootAngle", 0}, {"angle", 0}}));
  const auto boot = Of(Role::BootTeeCode, 0, 100, 80);
  ASSERT_TRUE(boot);
  EXPECT_EQ(boot->at("length"), 124);
  EXPECT_EQ(boot->at("length3"), 90);
  EXPECT_EQ(boot->at("length4"), 82);
  EXPECT_EQ(boot->at("bootAngle"), 0.7853981633974483);
  // The lining counts on both sides: 100 + 2 x 5 = 110 and 80 + 2 x 5 = 90. With sin 45° = 0.7071
  // the length is 127.28 + 3 = 130.28, and length3 is 77.78 + 45 + 2 = 124.78, where 45 is half
  // the lined branch.
  const auto lateral = Of(Role::LateralTeeCode, 5, 100, 80);
  ASSERT_TRUE(lateral);
  EXPECT_EQ(lateral->at("diameter1"), 110);
  EXPECT_DOUBLE_EQ(lateral->at("length"), 90 / std::sin(0.7853981633974483) + 3);
  EXPECT_DOUBLE_EQ(lateral->at("length3"), 110 / (2 * std::sin(0.7853981633974483)) + 45 + 2);
  EXPECT_EQ(lateral->at("angle"), 0.7853981633974483);
}

TEST_F(CodeFamilies, CrossesTakeTheirLengthsFromTheDiametersWithoutTheLining) {
  const auto cross = Of(Role::CrossCode, 5, 100, 80, 63);
  ASSERT_TRUE(cross);
  EXPECT_EQ(*cross, (Measures{{"diameter1", 110}, {"diameter2", 110}, {"diameter3", 90}, {"diameter4", 73},
                              {"length", 88.625}, {"length3", 54}, {"length4", 0}, {"angle", 0}}));
  // The wider branch is now the second one. The length equals that of the cross with 80 as its
  // first branch, so the order of the branches does not matter to it.
  const auto wider = Of(Role::CrossCode, 0, 100, 63, 80);
  ASSERT_TRUE(wider);
  EXPECT_EQ(wider->at("length"), 88.625);  // the wider branch
}

TEST_F(CodeFamilies, AMissingDiameterIsBuiltAtTheNextLargerStandardSize) {
  const auto tee = Of(Role::TeeCode, 0, 90, 70);
  ASSERT_TRUE(tee);
  EXPECT_EQ(tee->at("diameter1"), 100);
  EXPECT_EQ(tee->at("diameter3"), 80);
  // The maximum rule holds in the default series itself.
  builder.groupInfos["AXT"].setName = MvSeriesVexa;
  // The same 100/80 tee is made elsewhere in this fixture. Only the record's set name has changed
  // here, and that alone brings in the maximum rule.
  EXPECT_FALSE(Of(Role::TeeCode, 0, 100, 80));
  // A code without a record has no set, so no standard sizes.
  builder.groupInfos.erase("AXX");
  EXPECT_FALSE(Of(Role::CrossCode, 0, 100, 80, 80));
}

// The limit applies to the diameter plus twice the lining: 80 + 2 x 2 = 84 is made, 80 + 2 x 3 =
// 86 is not. A second branch of 100 is enough to refuse the short cross, while the ordinary tee is
// made at 86.
TEST_F(CodeFamilies, ShortVariantsStopAt84WithTheLining) {
  const struct {
    Role role;
    int lining;
    double main, branch, second;
    bool made;
  } cases[] = {
      {Role::ShortTeeCode, 2, 80, 80, 0, true},   {Role::ShortTeeCode, 3, 80, 80, 0, false},
      {Role::ShortCrossCode, 2, 80, 80, 80, true}, {Role::ShortCrossCode, 2, 80, 63, 100, false},
      {Role::TeeCode, 3, 80, 80, 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Of(c.role, c.lining, c.main, c.branch, c.second).has_value(), c.made)
        << CatalogueCode(c.role) << " " << c.lining;
  const auto shortTee = Of(Role::ShortTeeCode, 2, 80, 80);
  ASSERT_TRUE(shortTee);
  EXPECT_EQ(shortTee->at("length"), 90);
  EXPECT_EQ(shortTee->at("length3"), 44);
}

// Equal diameters have values of their own: the rule checked for 200/315 would give 0.7071 x 200 -
// 100 = 41.4 for 200/200, not 52.4. A main of 400 with branches of 200 is refused.
TEST_F(CodeFamilies, YBranchesNeedAPositiveFirstLength) {
  const auto equal = Of(Role::YBranchCode, 0, 200, 200);
  ASSERT_TRUE(equal);
  EXPECT_DOUBLE_EQ(equal->at("length1"), 52.4);
  EXPECT_DOUBLE_EQ(equal->at("length2"), 111);
  EXPECT_EQ(equal->at("diameter4"), 200);
  EXPECT_FALSE(Of(Role::YBranchCode, 0, 400, 200));
  // Here the first length is 0.7071 x 315 - 100 = 122.7, and the second is 113.12 + 13.04 =
  // 126.16.
  const auto narrow = Of(Role::YBranchCode, 0, 200, 315);
  ASSERT_TRUE(narrow);
  EXPECT_DOUBLE_EQ(narrow->at("length1"), std::cos(0.7853981633974483) * 315 - 100);
  EXPECT_DOUBLE_EQ(narrow->at("length2"), 0.5656 * 200 + 0.0414 * 315);
}

// The real tee, cross and Y-branch classes hold every measure the family gives, and their
// joints take the diameters and lengths. A "length4" or "angle" of 0 is the class's to
// complete: the branch then stands at a right angle, placed by the class's own rule.
TEST_F(CodeFamilies, BuiltProductsHoldTheFamilysMeasures) {
  constexpr double q = 0.7853981633974483, right = 2 * q;
  // The products are built while this table is initialised, and each row owns its own. The
  // diameters listed are those the product was built at, so the last row, asked for as 90/70/70,
  // lists 100/80/80.
  const struct {
    Role role;
    Product product;
    int lining;
    double main, branch, second;
    // For the right-angled forms this is half the length where the family gives 0: 88.625 / 2 =
    // 44.3125, or 90 / 2 = 45 for the short tee. The boot tee keeps the family's 82. For the
    // lateral tee it is 130.28 / 2 - 55 = 10.14.
    double length4, angle;  // as held; tees and crosses only
  } built[] = {
      {Role::TeeCode, Product(builder.CreateTee(0, 100, 80)), 0, 100, 80, 0, 44.3125, right},
      {Role::BootTeeCode, Product(builder.CreateBootTee(0, 100, 80)), 0, 100, 80, 0, 82, right},
      {Role::ShortTeeCode, Product(builder.CreateShortTee(2, 80, 80)), 2, 80, 80, 0, 45, right},
      {Role::LateralTeeCode, Product(builder.CreateLateralTee(5, 100, 80)), 5, 100, 80, 0,
       (90 / std::sin(q) + 3) / 2 - 55 / std::tan(q), q},
      {Role::CrossCode, Product(builder.CreateCross(5, 100, 80, 63)), 5, 100, 80, 63, 44.3125, right},
      {Role::ShortCrossCode, Product(builder.CreateShortCross(0, 80, 63, 80)), 0, 80, 63, 80, 43, right},
      {Role::LateralCrossCode, Product(builder.CreateLateralCross(0, 100, 80, 63)), 0, 100, 80, 63,
       (80 / std::sin(q) + 3) / 2 - 50 / std::tan(q), q},
      {Role::YBranchCode, Product(builder.CreateYBranch(0, 200, 200)), 0, 200, 200, 0, 0, 0},
      {Role::YBranchCode, Product(builder.CreateYBranch(0, 200, 315)), 0, 200, 315, 0, 0, 0},
      {Role::CrossCode, Product(builder.CreateCodeFamilyProduct("AXX- 90", 0, 90, 70, 70)), 0, 100, 80, 80,
       44.3125, right},
  };
  for (const auto& b : built) {
    SCOPED_TRACE(std::string(CatalogueCode(b.role)) + " " + FormatNumber(b.main, 0) + "/" +
                 FormatNumber(b.branch, 0) + "/" + FormatNumber(b.second, 0));
    ASSERT_NE(b.product, nullptr);
    auto expected = Of(b.role, b.lining, b.main, b.branch, b.second);
    ASSERT_TRUE(expected);
    // The Y-branch's measures have no "length4", so its two zeros in the table are never used.
    if (expected->contains("length4")) {
      (*expected)["length4"] = b.length4;
      (*expected)["angle"] = b.angle;
    }
    Measures held;
    b.product->GetData(held);
    // The loop follows the family's names, so a product may hold further measures without failing.
    for (const auto& [name, value] : *expected) {
      ASSERT_TRUE(held.contains(name)) << name;
      EXPECT_DOUBLE_EQ(held.at(name), value) << name;
    }
    // The map leads from a joint's index to the names of its measures; the first name of each pair
    // is the one that gives the joint's width.
    MvJointSizeMap sizes;
    ASSERT_TRUE(b.product->GetJointSizeMap(sizes));
    const MvJointPList& joints = b.product->joints;
    for (const auto& [index, names] : sizes)
      EXPECT_EQ(joints[static_cast<unsigned>(index)]->GetWidth(), held.at(names.first)) << "joint " << index;
    // The main run's ends lie the length apart.
    if (held.contains("length")) {
      EXPECT_DOUBLE_EQ(joints[0u]->DistanceTo(*joints[2u]), held.at("length"));
    }
  }
}

TEST_F(CodeFamilies, BuildersMakeTheirClassesAndMatchTextsLongestCodeFirst) {
  const struct {
    Product product;
    const char* className;
  } made[] = {
      {Product(builder.CreateTee(0, 100, 80)), "VCircTee"},
      {Product(builder.CreateBootTee(0, 100, 80)), "VCircTee"},
      {Product(builder.CreateShortTee(2, 80, 80)), "VCircTee"},
      {Product(builder.CreateLateralTee(0, 100, 80)), "VCircTee"},
      {Product(builder.CreateCross(0, 100, 80, 80)), "VCircXTee"},
      {Product(builder.CreateShortCross(0, 80, 80, 80)), "VCircXTee"},
      {Product(builder.CreateLateralCross(0, 100, 80, 80)), "VCircXTee"},
      {Product(builder.CreateYBranch(0, 200, 200)), "VCircYBranch"},
      {Product(builder.CreateCodeFamilyProduct("AXSX- 80", 0, 80, 80, 80)), "VCircXTee"},
      {Product(builder.CreateCodeFamilyProduct("AXY", 0, 200, 200, 0)), "VCircYBranch"},
  };
  for (const auto& m : made) {
    ASSERT_NE(m.product, nullptr) << m.className;
    EXPECT_EQ(m.product->IsA()->GetName(), m.className);
    // The products carry no model, although the catalogue has a record for each of these codes.
    EXPECT_TRUE(m.product->model.empty());
  }
  // These refusals repeat the limits tested above: 80 + 2 x 3 = 86 is over 84, and 400/200 makes
  // no Y-branch.
  EXPECT_EQ(Product(builder.CreateShortTee(3, 80, 80)), nullptr);
  EXPECT_EQ(Product(builder.CreateYBranch(0, 400, 200)), nullptr);
  // "AX" is only the beginning of the codes used here and not a whole one, so nothing is made.
  EXPECT_EQ(Product(builder.CreateCodeFamilyProduct("AX", 0, 100, 80, 80)), nullptr);
  // A short tee text is no tee's: 100 is too large for the short tee.
  EXPECT_EQ(Product(builder.CreateCodeFamilyProduct("AXST", 0, 100, 80, 0)), nullptr);
}

}  // namespace
