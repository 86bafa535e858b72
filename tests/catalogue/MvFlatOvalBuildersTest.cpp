// The catalogue's flat-oval products made from their measures: class choice, sizes,
// model, set name, the set group's insulation and the product code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestProducts.h"
#include "joint/MvInsulation.h"
#include "product/MvSetGroupManager.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalConnector.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalFittingConnector.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalY.h"
#include "util/MvUtil.h"

namespace {

using FlatOvalBuilders = CatalogueProductTest;

std::string KindAt(const MvProduct& product, unsigned int index) {
  const MvJoint* joint = product.joints[index];
  return joint ? joint->IsA()->GetName() : "none";
}

TEST_F(FlatOvalBuilders, StraightTakesModelSetInsulationAndItsOwnName) {
  builder.pSetGroups->AddGroup("FO")->SetGroup("", "", false, "", 0.0, 25.0);
  std::unique_ptr<VFlatOvalStraight> straight(builder.NewFlatOvalStraight(200, 400, 1200, "FOS", "FO"));
  ASSERT_TRUE(straight);
  EXPECT_EQ(straight->IsA()->GetName(), "VFlatOvalStraight");
  EXPECT_EQ(straight->GetHeight(), 200);
  EXPECT_EQ(straight->GetWidth(), 400);
  EXPECT_EQ(straight->GetLength(), 1200);
  EXPECT_EQ(straight->model, "FOS");
  EXPECT_EQ(straight->setName, "FO");
  ASSERT_TRUE(straight->insulation);
  EXPECT_EQ(straight->insulation->InternalThickness(), 25);
  EXPECT_EQ(straight->productSizeName, "FOS 400x200 N N-1200") << "width first, the flange texts of both ends";
  // An empty set name leaves the class's own series; an empty model stays empty.
  std::unique_ptr<VFlatOvalStraight> plain(builder.NewFlatOvalStraight(200, 400, 1200, "", ""));
  EXPECT_EQ(plain->setName, MvSeriesFlatOval);
  EXPECT_EQ(plain->model, "");
  EXPECT_EQ(plain->insulation, nullptr);
}

// Only the exact name of the first class makes it; every other text, the easy-way
// variant's own name included, makes the variant.
TEST_F(FlatOvalBuilders, BendsChooseTheirClassByExactName) {
  using Builder = VFlatOvalBend* (MvProductBuilder::*)(double, double, double, const std::string&, std::string,
                                                       std::string);
  struct Family {
    Builder build;
    const char* named;
    const char* variant;
  };
  const Family families[] = {
      {&MvProductBuilder::NewFlatOvalBend, "VFlatOvalBend", "VFlatOvalEasyBend"},
      {&MvProductBuilder::NewFlatOvalSharpBend, "VFlatOvalSharpBend", "VFlatOvalSharpEasyBend"},
      {&MvProductBuilder::NewFlatOvalShortBend, "VFlatOvalShortBend", "VFlatOvalShortEasyBend"},
  };
  constexpr double kRightAngle = 1.5707963267948966;
  for (const Family& f : families) {
    for (const std::string& className : {std::string(f.named), std::string(f.variant), std::string(),
                                         std::string("vflatovalbend"), std::string("Other")}) {
      SCOPED_TRACE(std::string(f.named) + " / '" + className + "'");
      std::unique_ptr<VFlatOvalBend> bend((builder.*f.build)(200, 400, kRightAngle, "FOB", className, "FO"));
      ASSERT_TRUE(bend);
      EXPECT_EQ(bend->IsA()->GetName(), className == f.named ? f.named : f.variant);
      EXPECT_EQ(bend->GetAngle(), kRightAngle);
      EXPECT_EQ(bend->GetRDimension().GetHeight(), 200);
      EXPECT_EQ(bend->GetRDimension().GetWidth(), 400);
      EXPECT_EQ(bend->model, "FOB");
      EXPECT_EQ(bend->setName, "FO");
      EXPECT_EQ(bend->productSizeName, bend->GetDimensionName());
      EXPECT_EQ(bend->productSizeName.rfind("FOB", 0), 0u) << bend->productSizeName;
    }
  }
}

TEST_F(FlatOvalBuilders, ConnectorWithoutModelTakesTheFirstOfItsSet) {
  AddRecord("FOC-B", "VFlatOvalConnector", "B");
  AddRecord("FOC-A", "VFlatOvalConnector", "A");
  AddRecord("FOC-B2", "VFlatOvalConnector", "B");
  struct Case {
    const char* model;
    const char* setName;
    const char* chosen;
  };
  const Case cases[] = {
      {"", "", "FOC-B"},     // any set: the first in file order, not by name
      {"", "A", "FOC-A"},
      {"", "B", "FOC-B"},
      {"", "C", ""},         // none in the set: the model stays empty
      {"GIVEN", "A", "GIVEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " in '" + c.setName + "'");
    std::unique_ptr<VFlatOvalConnector> connector(builder.NewFlatOvalConnector(150, 300, c.model, c.setName));
    ASSERT_TRUE(connector);
    EXPECT_EQ(connector->model, c.chosen);
    EXPECT_EQ(connector->productSizeName.rfind(c.chosen, 0), 0u);
  }
}

// Both couplings take the proportions' connector length and thickness, not their
// classes' defaults by name.
TEST_F(FlatOvalBuilders, CouplingsTakeTheConnectorProportions) {
  MvProportionValues values = proportions.Millimetres();
  values.foConnectorLength = 33;
  values.foConnectorThickness = 2;
  proportions.SetMillimetres(values);
  std::unique_ptr<VFlatOvalConnector> connector(builder.NewFlatOvalConnector(150, 300, "M", ""));
  std::unique_ptr<VFlatOvalFittingConnector> fitting(builder.NewFlatOvalFittingConnector(150, 300, "", "FO"));
  for (MvProduct* coupling : {static_cast<MvProduct*>(connector.get()), static_cast<MvProduct*>(fitting.get())}) {
    SCOPED_TRACE(coupling->IsA()->GetName());
    EXPECT_EQ(coupling->GetData("height"), 150);
    EXPECT_EQ(coupling->GetData("width"), 300);
    EXPECT_EQ(coupling->GetData("length"), 33);
    EXPECT_EQ(coupling->GetData("thickness"), 2);
  }
  EXPECT_EQ(fitting->model, "") << "the fitting connector takes no model of its own";
  EXPECT_EQ(KindAt(*connector, 0), "VFlatOvalMale");
  EXPECT_EQ(KindAt(*fitting, 0), "VFlatOvalFemale");
}

// The record gives the female flag only; a model without a record keeps the male end.
TEST_F(FlatOvalBuilders, EndCapIsFemaleWhenItsRecordSaysSo) {
  AddRecord("CAPF", "VFlatOvalEndCap", "FO");
  builder.groupInfos["CAPF"].female = true;
  AddRecord("CAPM", "VFlatOvalEndCap", "FO");
  struct Case {
    const char* model;
    const char* joint;
  };
  for (const Case& c : {Case{"CAPF", "VFlatOvalFemale"}, Case{"CAPM", "VFlatOvalMale"},
                        Case{"UNLISTED", "VFlatOvalMale"}}) {
    SCOPED_TRACE(c.model);
    std::unique_ptr<VFlatOvalEndCap> cap(builder.NewFlatOvalEndCap(150, 300, c.model, ""));
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->joints.NumberOfHardJoints(), 1);
    EXPECT_EQ(KindAt(*cap, 0), c.joint);
    EXPECT_EQ(cap->model, c.model);
  }
}

TEST_F(FlatOvalBuilders, YTakesBothLengthsFromTheWidth) {
  std::unique_ptr<VFlatOvalY> y(builder.NewFlatOvalY(150, 300, "FOY", "FO"));
  ASSERT_TRUE(y);
  EXPECT_EQ(y->IsA()->GetName(), "VFlatOvalY");
  EXPECT_EQ(y->length1, VFlatOvalY::GetLength(300));
  EXPECT_EQ(y->length2, VFlatOvalY::GetOffset(300));
  EXPECT_GT(y->length2, 150) << "the outlets reach past half the width";
  EXPECT_EQ(y->joints.NumberOfHardJoints(), 3);
  EXPECT_EQ(y->model, "FOY");
  EXPECT_EQ(y->productSizeName.rfind("FOY ", 0), 0u) << y->productSizeName;
}

// The builders of the one-section kinds never take the joints of the model's record.
TEST_F(FlatOvalBuilders, RecordJointsAreNotTakenByTheOneSectionKinds) {
  builder.jointGroups["FLANGED"] = {"VFlatOvalFlanged", "VFlatOvalFlanged"};
  AddRecord("FOS", "VFlatOvalStraight", "FO", 0, "FLANGED");
  std::unique_ptr<VFlatOvalStraight> straight(builder.NewFlatOvalStraight(200, 400, 1200, "FOS", ""));
  EXPECT_EQ(KindAt(*straight, 0), "VFlatOvalFemale");
  EXPECT_EQ(KindAt(*straight, 1), "VFlatOvalFemale");
}

}  // namespace
