// Resizing through the selector, with the real circular classes. Over an empty catalogue
// the selector makes the product to the requested measures, so the new product shows
// what was asked for; a catalogue of two joint groups shows which joint group and model
// a request carries.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "CatalogueTestProducts.h"
#include "catalogue/MvSelector.h"
#include "product/MvSetGroupManager.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "util/MvGe.h"

namespace {

using Product = std::unique_ptr<MvProduct>;
using Measures = std::map<std::string, double>;

// The ends of the tee lead to the products 10 (end 0), 11 (end 1) and 12 (end 2).
constexpr std::uint32_t kAtEnd0 = 10, kAtEnd1 = 11, kAtEnd2 = 12;

class SelectorResize : public CatalogueProductTest {
 protected:
  void SetUp() override {
    CatalogueProductTest::SetUp();
    savedAngles = MvGe::circAngles;
    MvGe::circAngles = {0, 15, 30, 45, 60, 90};
  }
  void TearDown() override {
    MvGe::circAngles = savedAngles;
    CatalogueProductTest::TearDown();
  }

  // A tee 200 / 200 with a branch of 160, placed off the origin and turned, its ends
  // connected.
  std::unique_ptr<VCircTee> Tee(double angle = std::numbers::pi / 2) {
    auto tee = std::make_unique<VCircTee>();
    tee->SetData(Measures{{"diameter1", 200}, {"diameter2", 200}, {"diameter3", 160}, {"length", 400},
                          {"length3", 150}, {"angle", angle}});
    tee->situation.Set(AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    tee->setName = "Vexa";
    ConnectTo(*tee, 0, kAtEnd0);
    ConnectTo(*tee, 1, kAtEnd1);
    ConnectTo(*tee, 2, kAtEnd2);
    return tee;
  }

  static double Data(MvProduct& product, const char* name) {
    Measures data;
    product.GetData(data);
    return data.contains(name) ? data.at(name) : -1;
  }

  MvSelector selector{&builder};
  std::vector<double> savedAngles;
};

TEST_F(SelectorResize, BranchFittingEndsTakeTheNewSizeTowardsKeptProducts) {
  struct Case {
    MvKeptProducts kept;
    double main;
    double branch;
  };
  const Case cases[] = {
      {{TestProductId(kAtEnd0), TestProductId(kAtEnd1)}, 250, 200},
      {{TestProductId(kAtEnd0)}, 250, 160},
      {{TestProductId(kAtEnd2)}, 250, 160},  // end 2 is asked when end 0 leads to no kept product
      {{TestProductId(kAtEnd1)}, 200, 200},
  };
  for (const Case& c : cases) {
    const auto tee = Tee();
    Product resized(selector.ResizeProduct(tee.get(), c.kept, 250, 200));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->IsA()->GetName(), "VCircTee");
    EXPECT_EQ(Data(*resized, "diameter1"), c.main);
    EXPECT_EQ(Data(*resized, "diameter3"), c.branch);
  }
  const auto tee = Tee();
  EXPECT_EQ(selector.ResizeProduct(tee.get(), MvKeptProducts{TestProductId(99)}, 250, 200), nullptr) << "no kept neighbour";
  // Other kinds are not resized this way.
  VCircStraight straight;
  ConnectTo(straight, 0, kAtEnd0);
  EXPECT_EQ(selector.ResizeProduct(&straight, MvKeptProducts{TestProductId(kAtEnd0)}, 250, 200), nullptr);
}

TEST_F(SelectorResize, BranchFittingKeepsPlacementLengthAndSelectedModel) {
  const auto tee = Tee(44 * std::numbers::pi / 180);
  builder.pSetGroups->AddGroup("Vexa")->SetGroup("", "", false, "", 0, 25);
  Product resized(selector.ResizeProduct(tee.get(), MvKeptProducts{TestProductId(kAtEnd0), TestProductId(kAtEnd1)}, 250, 200));
  ASSERT_TRUE(resized);
  EXPECT_EQ(Data(*resized, "diameter1"), 300) << "the lining of 25 on both sides";
  EXPECT_EQ(Data(*resized, "diameter3"), 250);
  EXPECT_EQ(Data(*resized, "angle"), 45) << "the snapped angle in degrees, made to measure as given";
  EXPECT_TRUE(resized->situation.xAxis.isEqualTo(tee->situation.xAxis));
  EXPECT_TRUE(resized->situation.yAxis.isEqualTo(tee->situation.yAxis));
  EXPECT_TRUE(resized->GetCenter().isEqualTo(tee->GetCenter()));
  EXPECT_EQ(resized->GetLength(), tee->GetLength());
  EXPECT_EQ(GetSelectionModel(resized.get()), "");
}

// Two tee products of the default range, one per joint group, of the same size: the
// joint group or the model a request carries picks the product.
class SelectorResizeCatalogue : public SelectorResize {
 protected:
  void SetUp() override {
    SelectorResize::SetUp();
    builder.classMeasures["VCircTee"] = {{"diameter1", true}, {"diameter3", false}, {"angle", false}};
    AddSizes("TA", "VCircTee", "Vexa", "G1", {{"TA 250", {250, 200, 90}}, {"TA 250-45", {250, 200, 45}}});
    AddSizes("TB", "VCircTee", "Vexa", "G2", {{"TB 250", {250, 200, 90}}});
  }
};

TEST_F(SelectorResizeCatalogue, TeesPassTheirModelsJointGroupAndTheSelectedModel) {
  const MvKeptProducts kept{TestProductId(kAtEnd0), TestProductId(kAtEnd1)};
  auto tee = Tee();
  tee->model = "TB";
  Product byJointGroup(selector.ResizeProduct(tee.get(), kept, 250, 200));
  ASSERT_TRUE(byJointGroup);
  EXPECT_EQ(byJointGroup->productSizeName, "TB 250") << "the joint group of the tee's model";
  EXPECT_EQ(GetSelectionModel(byJointGroup.get()), "");

  tee->model = "TA";
  tee->SetExtendedData("AERODUX", "SEL_MODEL", "TB");
  Product bySelection(selector.ResizeProduct(tee.get(), kept, 250, 200));
  ASSERT_TRUE(bySelection);
  EXPECT_EQ(bySelection->productSizeName, "TB 250") << "the selected model wins";
  EXPECT_EQ(GetSelectionModel(bySelection.get()), "TB");

  // 50 degrees snap to 45; unsnapped, the next larger catalogue angle would be 90.
  auto lateral = Tee(50 * std::numbers::pi / 180);
  lateral->model = "TA";
  Product snapped(selector.ResizeProduct(lateral.get(), kept, 250, 200));
  ASSERT_TRUE(snapped);
  EXPECT_EQ(snapped->productSizeName, "TA 250-45");
}

}  // namespace
