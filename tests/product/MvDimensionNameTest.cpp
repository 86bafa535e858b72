/*
 * Checks how a product gets its dimension name: the pattern registered for its product name is
 * evaluated over its parameters, and the stored size name steps in when that fails or yields
 * nothing. Also covered are the helpers that format numbers, collect joint sizes, cut texts, zero
 * tiny coordinates and append a flange to a name. Separators and flange suffixes depend on the
 * country, which is fixed per process, so these are checked in child processes. The classes must
 * be registered before products and joints are made.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DimensionNameFixture.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "product/VFlatOvalFlanged.h"
#include "product/VRectFlanged.h"
#include "object/ExchangeMap.h"
#include "object/MvObjectClass.h"
#include "product/MvDimensionName.h"
#include "product/MvProduct.h"
#include "product/VProduct.h"
#include "settings/MvRegUnits.h"

// A catalogue product publishing whatever parameters a test gives it.
class PatternTestProduct : public VProduct {
  MV_DECLARE_CLASS(PatternTestProduct)

  std::map<std::string, double> values;

 protected:
  void Exchange(ExchangeMap* map) override {
    VProduct::Exchange(map);
    // The loop binds by reference because the address published must be that of the map's own
    // value, not of a copy that ends with the iteration.
    for (auto& [name, value] : values) AddExchangeItem(map, name, &value);
  }
};

MV_DEFINE_CLASS(PatternTestProduct, "PatternTestProduct", "VProduct")

namespace {

using dimension_name_test::RunInCountry;
using dimension_name_test::TestInstallation;

class MvDimensionNameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }

 public:
  // Public because the country checks run without this fixture and call it themselves. Base
  // classes come before those derived from them, as with VProduct and PatternTestProduct, and the
  // hierarchy is built once all are registered.
  static void RegisterClasses() {
    MvObject::ClassInit();
    MvProduct::ClassInit();
    VProduct::ClassInit();
    PatternTestProduct::ClassInit();
    MvJoint::ClassInit();
    MvCircJoint::ClassInit();
    MvRectJoint::ClassInit();
    VRectFlanged::ClassInit();
    MvFlatOvalJoint::ClassInit();
    VFlatOvalFlanged::ClassInit();
    MvObjectClass::BuildHierarchy();
  }

 protected:
  // A product of that name with these parameters and a stored size name.
  static std::unique_ptr<PatternTestProduct> Product(const std::string& model, std::map<std::string, double> values) {
    auto product = std::make_unique<PatternTestProduct>();
    product->model = model;
    // A text that none of the patterns writes, so it shows when the stored name was used.
    product->productSizeName = "STORED";
    product->values = std::move(values);
    return product;
  }

  TestInstallation installation;
};

TEST_F(MvDimensionNameTest, ThePatternOfTheProductNameGivesTheName) {
  // Serves only to register patterns. They are found by product name from other objects, and the
  // first one registered for a name stays.
  PatternTestProduct prototype;
  prototype.SetProductCodePattern("Duct", "STR(DN)\xA7STRID(diameter1)");
  prototype.SetProductCodePattern("Duct", "STR(second pattern is ignored)");
  prototype.SetProductCodePattern("Plain", "DN");
  prototype.SetProductCodePattern("Empty", "");
  prototype.SetProductCodePattern("Limit", "STRID(diameter1)");
  prototype.SetProductCodePattern("Tiny", "STRID(diameter1)");

  struct Case {
    const char* model;
    double diameter;
    const char* expected;
  };
  // For "Tiny", 0.004 is below 0.01 and counts as zero, but "0" is still a text, so the stored
  // name is not used.
  const Case cases[] = {
      {"Duct", 200, "DN200"},
      {"Plain", 200, "STORED"},     // the pattern writes nothing
      {"Empty", 200, "STORED"},     // an empty pattern
      {"Unknown", 200, "STORED"},   // no pattern for the name
      {"Limit", 100000, "100000"},  // at the limit the pattern still counts
      {"Limit", 100001, "STORED"},  // above it the evaluation fails
      {"Limit", 100000.5, "STORED"},
      {"Tiny", 0.004, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    auto product = Product(c.model, {{"diameter1", c.diameter}});
    EXPECT_EQ(product->GetDimensionName(), c.expected);
    // The evaluation works on a copy of the parameters.
    EXPECT_EQ(product->values.at("diameter1"), c.diameter);
  }
}

TEST_F(MvDimensionNameTest, AnEmptyStoredNameGivesAnEmptyName) {
  PatternTestProduct prototype;
  // The statement DN is not a known form and writes nothing, which leads to the stored name, here
  // empty as well.
  prototype.SetProductCodePattern("Blank", "DN");
  auto product = Product("Blank", {});
  product->productSizeName.clear();
  EXPECT_EQ(product->GetDimensionName(), "");
}

TEST(MvDimensionName, FormatsNumbers) {
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  // Halves are rounded away from zero: 1250.5 gives 1251 and 2.25 gives 2.3. Without decimals -0.3
  // is "0" with no sign, but with one decimal -0.04 keeps it as "-0.0". A number longer than fifty
  // characters becomes "0": 2e50 has 51 digits, and -2e49 has 50 digits and a sign.
  const Case cases[] = {
      {-0.3, 0, "0"},      {-0.3, 1, "-0.3"}, {1250, 0, "1250"}, {1250.5, 0, "1251"}, {-1, 0, "-1"},
      {2.25, 1, "2.3"},    {1e60, 0, "0"},    {2e50, 0, "0"},    {-2e49, 0, "0"},
      {1250, 1, "1250.0"}, {-0.04, 1, "-0.0"}, {12.004, 2, "12.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatDimensionNumber(c.value, c.decimals), c.expected);
  }
  // Fifty characters are still a number.
  EXPECT_EQ(FormatDimensionNumber(2e49, 0).size(), 50u);
}

TEST(MvDimensionName, JointSizesKeepTheFirstEntry) {
  MvJointSizeMap map;
  AddJointSize(map, 0, "width1", "height1");
  AddJointSize(map, 0, "diameter1");
  AddJointSize(map, 1, "diameter2");
  // The later diameter for joint 0 is ignored; a joint given a single name has an empty second
  // one.
  EXPECT_EQ(map.at(0), std::make_pair(std::string("width1"), std::string("height1")));
  EXPECT_EQ(map.at(1), std::make_pair(std::string("diameter2"), std::string()));
}

TEST(MvDimensionName, TextFromWord) {
  EXPECT_EQ(GetTextFromWord("AB CD EF", 0), "AB CD EF");
  EXPECT_EQ(GetTextFromWord("AB CD EF", 1), "CD EF");
  EXPECT_EQ(GetTextFromWord("AB CD EF", 2), "EF");
  EXPECT_EQ(GetTextFromWord("AB", 1), "");
  // Each blank separates, so the two blanks put CD at word 2 and not at word 1.
  EXPECT_EQ(GetTextFromWord("AB  CD", 2), "CD");
  EXPECT_EQ(GetTextFromWord("AB", -1), "");
}

TEST(MvDimensionName, TinyCoordinatesBecomeZero) {
  AcGePoint3d point(1e-9, -1e-9, 1e-8);
  EXPECT_EQ(&ZeroTinyCoordinates(point), &point);
  EXPECT_EQ(point.x, 0.0);
  EXPECT_EQ(point.y, 0.0);
  // The limit itself is kept; only magnitudes below 1e-8 become zero.
  EXPECT_EQ(point.z, 1e-8);
  AcGeVector3d vector(2, -5e-9, 0);
  ZeroTinyCoordinates(vector);
  EXPECT_EQ(vector.x, 2.0);
  EXPECT_EQ(vector.y, 0.0);
}

// The joints of one product: circular 0, plain flat-oval 1, flanged flat-oval 2 (type 1)
// and 3 (type 2), plain rectangular 4, loose flanged rectangular 5, fixed flanged 6.
std::unique_ptr<PatternTestProduct> ProductWithJoints() {
  auto product = std::make_unique<PatternTestProduct>();
  product->joints.Insert(new MvCircJoint, 0);
  product->joints.Insert(new MvFlatOvalJoint, 1);
  auto* typeA = new VFlatOvalFlanged;
  typeA->SetFlangeType(1);
  product->joints.Insert(typeA, 2);
  auto* typeL = new VFlatOvalFlanged;
  typeL->SetFlangeType(2);
  product->joints.Insert(typeL, 3);
  product->joints.Insert(new MvRectJoint, 4);
  auto* loose = new VRectFlanged(1);
  loose->flangeStatus = 1;  // loose, whatever the country offers
  product->joints.Insert(loose, 5);
  // The flange status is left as constructed, and the expected name then has no "-LOOSE".
  product->joints.Insert(new VRectFlanged(1), 6);
  return product;
}

// The name after appending the flange of each joint index in turn to "X".
std::vector<std::string> FlangeSuffixes() {
  auto product = ProductWithJoints();
  std::vector<std::string> names;
  // The product has no joints 7 and -1; for these, as for a null product, the name must stay "X".
  for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, -1}) {
    std::string name = "X";
    AppendFlangeToDimensionName(name, product.get(), index);
    names.push_back(name);
  }
  std::string name = "X";
  AppendFlangeToDimensionName(name, nullptr, 0);
  names.push_back(name);
  return names;
}

TEST(MvDimensionNameCountry, SeparatorAndFlangesByCountry) {
  // Each country runs the disabled test below that carries its code, in a process of its own.
  for (const char* country : {"SE", "HU", "DK", "NO", "US"}) {
    std::string output;
    EXPECT_TRUE(RunInCountry("DimensionNameInCountry", country, &output)) << country << "\n" << output;
  }
}

std::string FlangeName(RectFlangedType type) { return VRectFlanged::GetFlangeTypeAsString(type); }

void ExpectCountry(const char* country, const char* separator) {
  MvDimensionNameTest::RegisterClasses();
  // Makes sure the child really runs in the country asked for before anything is concluded from
  // its names.
  ASSERT_EQ(MvRegUnits::GetCountryName(), country);
  EXPECT_STREQ(GetDimensionNameSeparator(), separator);
  const std::string s = separator;
  // One entry for each call in FlangeSuffixes: joints 0 to 6, the absent joints 7 and -1, then the
  // null product. The circular and plain rectangular joints add nothing, and the flat-oval ones
  // add N, A and L. Joint 1 thus gives "X N" in SE and "X-N" in DK.
  const std::vector<std::string> expected = {
      "X", "X" + s + "N", "X" + s + "A", "X" + s + "L", "X",
      "X" + s + FlangeName(1) + "-LOOSE", "X" + s + FlangeName(1), "X", "X", "X",
  };
  EXPECT_EQ(FlangeSuffixes(), expected);
}

// Disabled because an ordinary run has a single country, and at most one of these expectations
// could hold there.
TEST(DimensionNameInCountry, DISABLED_SE) { ExpectCountry("SE", " "); }
TEST(DimensionNameInCountry, DISABLED_HU) { ExpectCountry("HU", " "); }
TEST(DimensionNameInCountry, DISABLED_DK) { ExpectCountry("DK", "-"); }
TEST(DimensionNameInCountry, DISABLED_NO) { ExpectCountry("NO", "-"); }
TEST(DimensionNameInCountry, DISABLED_US) { ExpectCountry("US", "-"); }

}  // namespace
