/*
 * Checks how a request for a product is matched to a catalogue record, either by class, measures,
 * joint group and set or by product id alone. The tests add records to the fixture's builder, ask
 * for a product and read back its class, model, set and measures. By class, records are tried in
 * order of priority, and the geometry of the result counts only for an aliased class. A record
 * whose class is no product ends both kinds of request in null.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "CatalogueTestProducts.h"

namespace {

using DataMap = std::map<std::string, double>;

class ConfigProductTest : public CatalogueProductTest {
 protected:
  // Takes ownership of the raw pointer the builder returns. A null result stays null without a
  // failure, while a product of another kind is reported and also comes back as null.
  std::unique_ptr<TestCatProductBase> Config(MvObjectClass* productClass, const DataMap& measures,
                                             const std::string& jointGroup, const std::string& setName) {
    MvProduct* made = builder.NewConfigProduct(productClass, measures, "", jointGroup, setName);
    auto* typed = dynamic_cast<TestCatProductBase*>(made);
    if (made && !typed) ADD_FAILURE() << "not a test product";
    return std::unique_ptr<TestCatProductBase>(typed);
  }
  // The aliased bend: requests for TestCatBend are served by the records that stand
  // for it, whatever their own class.
  void AliasBend() {
    builder.classAliases.emplace("TestCatBend", "TestCatBend");
    builder.classAliases.emplace("TestCatInvalidProduct", "TestCatBend");
  }
};

// The lowest priority number wins, not the first record added, and "Other" is left out because its
// set is T.
TEST_F(ConfigProductTest, UnaliasedClassesTakeTheFirstByPriorityWithoutGeometryTest) {
  AddRecord("Two", "TestCatInvalidProduct", "S", 2);
  AddRecord("Zero", "TestCatInvalidProduct", "S", 0);
  AddRecord("Other", "TestCatInvalidProduct", "T", 0);
  builder.groupInfos["Zero"].artNr = "A0";
  const auto product = Config(TestCatInvalidProduct::Desc(), {{"diameter1", 400}}, "", "S");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->model, "Zero");
  EXPECT_EQ(product->GetArtNr(), "A0");
  EXPECT_EQ(product->setName, "S");
  EXPECT_EQ(product->diameter1, 400);
  EXPECT_EQ(product->productSizeName, product->GetDimensionName());
}

TEST_F(ConfigProductTest, AnAliasedClassTakesTheFirstValidGeometryElseTheLast) {
  AliasBend();
  AddRecord("B1", "TestCatInvalidProduct", "S", 1);
  AddRecord("B2", "TestCatBend", "S", 2);
  auto product = Config(TestCatBend::Desc(), {}, "", "S");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->model, "B2");
  EXPECT_EQ(product->IsA()->GetName(), "TestCatBend");

  // Now neither candidate has valid geometry, so the last one tried is kept rather than none.
  builder.groupInfos["B2"].className = "TestCatInvalidProduct";
  product = Config(TestCatBend::Desc(), {}, "", "S");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->model, "B2");
  EXPECT_FALSE(product->GeometryOK());
}

// The limit itself, 2π, still counts as radians and passes unchanged; 90 lies above it and becomes
// π/2.
TEST_F(ConfigProductTest, AnAngleBeyondAFullTurnIsTakenAsDegrees) {
  const struct {
    double requested;
    double handed;
  } cases[] = {{90, 1.5707963267948966}, {1.5, 1.5}, {6.283185307179586, 6.283185307179586}};
  for (const auto& c : cases) {
    const auto product = Config(TestCatProduct::Desc(), {{"angle", c.requested}}, "", "");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->lastSetData.at("angle"), c.handed) << c.requested;
  }
}

TEST_F(ConfigProductTest, AJointGroupNoCandidateHasGivesTheRequestedClassWithoutModel) {
  AddRecord("P", "TestCatInvalidProduct", "S", 1, "JG");
  const auto product = Config(TestCatProduct::Desc(), {{"diameter1", 250}}, "Nowhere", "S");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->IsA()->GetName(), "TestCatProduct");
  EXPECT_EQ(product->model, "");
  EXPECT_EQ(product->diameter1, 250);
}

TEST_F(ConfigProductTest, ARecordOfNoProductClassGivesNull) {
  AddRecord("P", "TestCatNotProduct", "S");
  // The counter is shared by all tests, so it is compared with its value before the requests. It
  // must not move: the object is not even created.
  const int madeBefore = TestCatNotProduct::made;
  builder.classProducts.emplace("TestCatProduct", "P");
  EXPECT_EQ(builder.NewConfigProduct(TestCatProduct::Desc(), {}, "", "", "S"), nullptr);
  EXPECT_EQ(builder.NewConfigProduct("P", {}), nullptr);
  EXPECT_EQ(TestCatNotProduct::made, madeBefore);
}

// Unlike the request by class, this form leaves the article number empty although the record has
// "A1". The joint kind comes from the record's joint group.
TEST_F(ConfigProductTest, TheProductIdFormTakesTheRecordsSetAndNoArticleNumber) {
  AddRecord("P", "TestCatProduct", "S", 3, "JG");
  builder.groupInfos["P"].artNr = "A1";
  builder.jointGroups["JG"] = {"VCircFemale"};
  std::unique_ptr<MvProduct> product(builder.NewConfigProduct("P", {{"length", 1200}}));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->setName, "S");
  EXPECT_EQ(product->GetArtNr(), "");
  EXPECT_EQ(product->model, "P");
  EXPECT_EQ(product->GetData("length"), 1200);
  EXPECT_EQ(product->joints[0]->IsA()->GetName(), "VCircFemale");
  EXPECT_EQ(builder.NewConfigProduct("Unknown", {}), nullptr);
}

}  // namespace
