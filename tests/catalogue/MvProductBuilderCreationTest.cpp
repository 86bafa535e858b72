/*
 * Checks how MvProductBuilder makes a product, either from a catalogue code or from a class with
 * measures given by the caller. The fixture enters one record, P, with one size, P-200, and tests
 * change the builder's tables before they ask for a product. A code leads from its size to a
 * product id and on to the record, which names the class, the set and the joint group. The measure
 * names of that class turn the size's plain numbers into named data. The last test also changes
 * the shared project settings and puts them back.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "CatalogueTestProducts.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "joint/VRectSlipEnd.h"
#include "product/MvSetGroupManager.h"
#include "settings/MvAcMain.h"
#include "joint/MvInsulation.h"
#include "settings/MvContextSystem.h"
#include "settings/MvProjectSettings.h"

namespace {

using DataMap = std::map<std::string, double>;

class ProductCreationTest : public CatalogueProductTest {
 protected:
  void SetUp() override {
    CatalogueProductTest::SetUp();
    AddRecord("P", "TestCatProduct", "S");
    // Names and values are matched by position: of {200, 90} below, 200 becomes diameter1 and 90
    // becomes angle. The angle is entered in degrees.
    builder.classMeasures["TestCatProduct"] = {{"diameter1", true}, {"angle", false}};
    builder.AddItem("P", "P-200", {200, 90}, "4711");
  }

  // Takes ownership of what NewProduct returns. A null result passes through without a failure, so
  // the caller must assert it before use, while a product of another class is reported here.
  std::unique_ptr<TestCatProduct> Make(const std::string& code, bool storeModel = true) {
    MvProduct* made = builder.NewProduct(code, "", storeModel);
    auto* typed = TestCatProduct::Cast(made);
    if (made && !typed) ADD_FAILURE() << "not a TestCatProduct";
    return std::unique_ptr<TestCatProduct>(typed);
  }

  // The index must lie within the product's joints. A position that holds no joint reads as "none"
  // rather than being dereferenced.
  static std::string KindAt(const MvProduct& product, unsigned int index) {
    const MvJoint* joint = product.joints[index];
    return joint ? joint->IsA()->GetName() : "none";
  }
};

TEST_F(ProductCreationTest, ACodeTheCatalogueLacksGivesNull) {
  EXPECT_EQ(builder.NewProduct("P-999", "", true), nullptr);
  EXPECT_EQ(builder.NewProduct("P", "", true), nullptr);  // a product id, no size
  // Here the size itself is known, but its product id has no record, so the lookup fails one step
  // later than for P-999.
  builder.AddItem("Unrecorded", "U-1", {1}, "");
  EXPECT_EQ(builder.NewProduct("U-1", "", true), nullptr);
}

TEST_F(ProductCreationTest, TheSizeGivesMeasuresInRadiansAndTheIdentity) {
  builder.groupInfos["P"].maker = "ACME";
  const auto product = Make("P-200");
  ASSERT_NE(product, nullptr);
  // The diameter passes unchanged, while the angle is converted: 90 * pi / 180 = 1.5707963.
  EXPECT_EQ(product->lastSetData, (DataMap{{"diameter1", 200.0}, {"angle", 1.5707963267948966}}));
  EXPECT_EQ(product->diameter1, 200.0);
  EXPECT_EQ(product->productSizeName, "P-200");
  EXPECT_EQ(product->model, "P");
  EXPECT_EQ(product->setName, "S");
  EXPECT_EQ(product->GetArtNr(), "4711");
  EXPECT_EQ(product->maker, "ACME");
}

// The selector adds the series' insulation itself; the flange rule is not applied.
TEST_F(ProductCreationTest, ByCodeNeitherTheSetsInsulationNorFlangesAreAdded) {
  // The set gets thicknesses above zero, so there is insulation to add; without them the null
  // check on byCode would prove nothing.
  builder.pSetGroups->AddGroup("S")->SetGroup("", "", false, "", 50.0, 25.0);
  builder.groupInfos["P"].jointGroupName = "JG";
  builder.jointGroups["JG"] = {"VRectSlipEnd"};
  const auto byCode = Make("P-200");
  ASSERT_NE(byCode, nullptr);
  EXPECT_EQ(byCode->insulation, nullptr);
  // The group's single name still replaces joint 0, so joint groups do apply to products made by
  // code.
  EXPECT_EQ(KindAt(*byCode, 0), "VRectSlipEnd");
  // Made to measure in the same series, the product gets the series' insulation.
  std::unique_ptr<MvProduct> toMeasure(builder.NewProduct(TestCatProduct::Desc(), {{"diameter1", 200}}, "S", "", "", ""));
  ASSERT_NE(toMeasure, nullptr);
  EXPECT_NE(toMeasure->insulation, nullptr);
}

TEST_F(ProductCreationTest, TheModelGoesIntoTheExtendedDataOnlyWhenAsked) {
  for (const bool store : {true, false}) {
    const auto product = Make("P-200", store);
    ASSERT_NE(product, nullptr);
    // The preset text shows whether the lookup wrote anything: with store false no SEL_MODEL entry
    // exists and the value stays as it was.
    std::string value = "untouched";
    product->GetExtendedDataValue("AERODUX", "SEL_MODEL", value);
    EXPECT_EQ(value, store ? "P" : "untouched") << store;
  }
}

TEST_F(ProductCreationTest, ASystemNameIsKeptOnlyWhenGiven) {
  std::unique_ptr<MvProduct> named(builder.NewProduct("P-200", "Supply 1", false));
  std::unique_ptr<MvProduct> unnamed(builder.NewProduct("P-200", "", false));
  // The default is read from a freshly constructed product, so the test holds whatever that text
  // is.
  const std::string defaultName = TestCatProduct().systemName;
  EXPECT_EQ(named->systemName, "Supply 1");
  EXPECT_EQ(unnamed->systemName, defaultName);
}

TEST_F(ProductCreationTest, AJointGroupReplacesJointsByPositionUpToItsLength) {
  builder.groupInfos["P"].jointGroupName = "JG";
  // The group has two names and the product three joints: positions 0 and 1 are replaced, position
  // 2 keeps its VCircMale, and nothing is added or removed.
  builder.jointGroups["JG"] = {"VCircFemale", "VCircFemale"};
  const auto product = Make("P-200");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(KindAt(*product, 0), "VCircFemale");
  EXPECT_EQ(KindAt(*product, 1), "VCircFemale");
  EXPECT_EQ(KindAt(*product, 2), "VCircMale");
  EXPECT_EQ(product->joints.size(), 3);
}

// Catalogue data never chooses a class that is not of the family asked for.
TEST_F(ProductCreationTest, ClassesNamedByTheCatalogueMustBeOfTheirFamily) {
  // The counter is compared before and after, which shows that a class of the wrong family is
  // refused before an object of it is constructed, not made and then thrown away.
  const int madeBefore = TestCatNotProduct::made;
  for (const char* className : {"MvProjectSettings", "TestCatNotProduct", "VCircMale", "NoSuchClass"}) {
    builder.groupInfos["P"].className = className;
    EXPECT_EQ(builder.NewProduct("P-200", "", true), nullptr) << className;
  }
  EXPECT_EQ(TestCatNotProduct::made, madeBefore);

  builder.groupInfos["P"].className = "TestCatProduct";
  // Names at positions 0 to 2 are refused and leave the joints there alone. Position 3 is still
  // replaced, so a refused name neither ends the work nor shifts the names after it.
  builder.jointGroups["JG"] = {"TestCatNotProduct", "TestCatProduct", "NoSuchJoint", "VCircFemale"};
  TestCatProduct four;
  // A default product has three joints; the fourth gives the last name of the group a position to
  // act on.
  four.joints.Insert(new VCircMale(), 3);
  MvProductBuilder::GroupInfo record;
  record.jointGroupName = "JG";
  builder.SetJoints(&four, &record);
  EXPECT_EQ(TestCatNotProduct::made, madeBefore);
  EXPECT_EQ(KindAt(four, 0), "VCircMale");
  EXPECT_EQ(KindAt(four, 1), "VCircMale");
  EXPECT_EQ(KindAt(four, 2), "VCircMale");
  EXPECT_EQ(KindAt(four, 3), "VCircFemale");
}

TEST_F(ProductCreationTest, SurplusValuesAreIgnoredAndMissingOnesLeaveTheDefaults) {
  // The class names two measures, so 250 and 45 are used and 7, 8 and 9 have no name to go under.
  builder.AddItem("P", "P-long", {250, 45, 7, 8, 9}, "");
  const auto product = Make("P-long");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->lastSetData, (DataMap{{"diameter1", 250.0}, {"angle", 45 * 0.017453292519943295}}));

  // With one value only diameter1 is passed. The angle is absent from the data rather than zero,
  // which is what leaves the product's default in place.
  builder.AddItem("P", "P-short", {160}, "");
  EXPECT_EQ(Make("P-short")->lastSetData, (DataMap{{"diameter1", 160.0}}));
  // Without measure names no value can be passed, yet the product is still made and its data is
  // set once, with an empty map.
  builder.classMeasures.erase("TestCatProduct");
  const auto bare = Make("P-200");
  EXPECT_EQ(bare->setDataCalls, 1);
  EXPECT_TRUE(bare->lastSetData.empty());
}

TEST_F(ProductCreationTest, ASizeWithoutArticleNumberGetsAnEmptyOneEntered) {
  // The tables are filled directly because AddItem would also take an article number. Both entries
  // are needed: one holds the values, the other leads from the size to its product id.
  builder.dimensionParams["P-160"] = {160, 30};
  builder.dimensionProducts.emplace("P-160", "P");
  ASSERT_FALSE(builder.dimensionArtNrs.contains("P-160"));
  const auto product = Make("P-160");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetArtNr(), "");
  // Making a product is therefore not free of side effects: it adds an empty entry to the
  // builder's article number table.
  ASSERT_TRUE(builder.dimensionArtNrs.contains("P-160"));
  EXPECT_EQ(builder.dimensionArtNrs.at("P-160"), "");
}

TEST_F(ProductCreationTest, TheSizesInsulationIsOneHardLayer) {
  for (const bool external : {true, false}) {
    // The flag chooses the side on which the layer lies; the second round overwrites the entry of
    // the first.
    builder.dimensionInsulations["P-200"] = {external, 50.0};
    const auto product = Make("P-200");
    ASSERT_NE(product->insulation, nullptr);
    ASSERT_EQ(product->insulation->segments.size(), 1u);
    const MvInsulationSegment& segment = product->insulation->segments.front();
    EXPECT_TRUE(segment.hard);
    EXPECT_EQ(segment.HasExternal(), external);
    const auto& layers = external ? segment.externalLayers : segment.internalLayers;
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.front().thickness, 50.0);
  }
}

TEST_F(ProductCreationTest, DefaultMeasuresZeroWhatIsNotRequested) {
  TestCatProduct product;
  product.diameter2 = 99;
  product.length = 1000;
  // An empty request is not read as "everything zero": the data is not set at all and diameter2
  // keeps its 99.
  builder.SetDefaultMeasures(&product, {}, "");
  EXPECT_EQ(product.setDataCalls, 0);
  EXPECT_EQ(product.diameter2, 99);

  // A request with at least one measure sets every measure of the product. The earlier 99 and 1000
  // become 0, and the unknown name is dropped instead of being passed on.
  builder.SetDefaultMeasures(&product, {{"diameter1", 160}, {"unknown", 5}}, "");
  EXPECT_EQ(product.lastSetData, (DataMap{{"angle", 0}, {"diameter1", 160}, {"diameter2", 0}, {"length", 0}}));
}

TEST_F(ProductCreationTest, OnlyTheLowerCaseAngleNamesAreConverted) {
  // The names decide, not the values: "Angle" and "diameter1" also hold 90 and must stay 90. The
  // map is changed in place.
  DataMap measures{{"angle", 90}, {"Angle", 90}, {"bootAngle", 180}, {"diameter1", 90}};
  MvProductBuilder::RecalcAngleMeasure(measures);
  EXPECT_EQ(measures.at("angle"), 1.5707963267948966);
  EXPECT_EQ(measures.at("Angle"), 90);
  EXPECT_EQ(measures.at("bootAngle"), 3.141592653589793);
  EXPECT_EQ(measures.at("diameter1"), 90);
  // Unconditional: radians are converted again.
  MvProductBuilder::RecalcAngleMeasure(measures);
  EXPECT_EQ(measures.at("angle"), 1.5707963267948966 * 0.017453292519943295);
}

TEST_F(ProductCreationTest, PrioritiesCountOnlyRecordedProducts) {
  AddRecord("A", "TestCatProduct", "S", 7);
  AddRecord("B", "TestCatProduct", "S", 7);
  builder.groupInfos["P"].priority = 5;
  // The rank counts from 1 and skips names without a record, so B gets 2 and not 3. P is not in
  // the list and keeps its 5.
  builder.SetPriorityProducts({"A", "Unknown", "B"});
  EXPECT_EQ(builder.groupInfos.at("A").priority, 1);
  EXPECT_EQ(builder.groupInfos.at("B").priority, 2);
  EXPECT_EQ(builder.groupInfos.at("P").priority, 5);
  EXPECT_FALSE(builder.groupInfos.contains("Unknown"));
}

TEST_F(ProductCreationTest, AProductMadeToMeasureTakesItsOwnDimensionName) {
  std::unique_ptr<MvProduct> product(
      builder.NewProduct(TestCatProduct::Desc(), {{"diameter1", 315}}, "S2", "JG", "code", ""));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetData("diameter1"), 315);
  EXPECT_EQ(product->setName, "S2");
  EXPECT_EQ(product->model, "");
  // The size name comes from the product's own dimensions, not from the "code" passed in.
  EXPECT_EQ(product->productSizeName, product->GetDimensionName());
  EXPECT_EQ(builder.NewProduct(TestCatNotProduct::Desc(), {}, "", "", "", ""), nullptr);
  EXPECT_EQ(builder.NewProduct(nullptr, {}, "", "", "", ""), nullptr);
}

}  // namespace

namespace {

TEST_F(ProductCreationTest, AnEmptyDisciplineNameTakesTheCurrentSystems) {
  // ValidateDiscipline reads these shared settings, so the current name is saved here and restored
  // at the end; otherwise later tests would see "Heat 1".
  MvProjectSettings& project = MvAcMain::ProjSettings();
  const std::string savedCurrent = project.currentSystemName;
  std::string name;
  // A current system that cannot be found leaves the name empty.
  project.currentSystemName = "No such system";
  MvProductBuilder::ValidateDiscipline(name);
  EXPECT_EQ(name, "");

  MvContextSystem system;
  system.systemName = "Heat 1";
  system.SetDiscipline("Heating");
  project.AddSystem(system);
  project.currentSystemName = "Heat 1";
  MvProductBuilder::ValidateDiscipline(name);
  EXPECT_EQ(name, "Heating");
  // A name that is already given wins, although the current system is still "Heat 1".
  name = "Ventilation";
  MvProductBuilder::ValidateDiscipline(name);
  EXPECT_EQ(name, "Ventilation");
  project.RemoveSystem("Heat 1");
  project.currentSystemName = savedCurrent;
}

}  // namespace
