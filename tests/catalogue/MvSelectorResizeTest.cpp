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
#include "selector/MvSelector.h"
#include "filing/MvCircDim.h"
#include "product/MvSetGroupManager.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircFlexReducer.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircRectTapSection.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VTelescopeWallDuct.h"
#include "products/terminal/VCircFlowPoint.h"
#include "products/terminal/VGrillCircSaddle.h"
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
    EXPECT_EQ(resized->GetData("diameter1"), c.main);
    EXPECT_EQ(resized->GetData("diameter3"), c.branch);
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
  EXPECT_EQ(resized->GetData("diameter1"), 300) << "the lining of 25 on both sides";
  EXPECT_EQ(resized->GetData("diameter3"), 250);
  EXPECT_EQ(resized->GetData("angle"), 45) << "the snapped angle in degrees, made to measure as given";
  EXPECT_TRUE(resized->situation.xAxis.isEqualTo(tee->situation.xAxis));
  EXPECT_TRUE(resized->situation.yAxis.isEqualTo(tee->situation.yAxis));
  EXPECT_TRUE(resized->GetCenter().isEqualTo(tee->GetCenter()));
  EXPECT_EQ(resized->GetLength(), tee->GetLength());
  EXPECT_EQ(GetSelectionModel(resized.get()), "");
}

// Circular sizes in the joint-by-joint resize are the branch-fitting resize's.
TEST_F(SelectorResize, KeepOutletOfCircularSizesIsTheBranchFittingResize) {
  const MvKeptProducts kept{TestProductId(kAtEnd0)};
  const auto tee = Tee();
  MvCircDim main(250), branch(200);
  Product joined(selector.ResizeProductKeepOutlet(tee.get(), kept, main, branch));
  Product direct(selector.ResizeProduct(tee.get(), kept, 250, 200));
  ASSERT_TRUE(joined);
  ASSERT_TRUE(direct);
  Measures a, b;
  joined->GetData(a);
  direct->GetData(b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(joined->GetData("diameter3"), 160);
  EXPECT_EQ(selector.ResizeProductKeepOutlet(tee.get(), MvKeptProducts{TestProductId(99)}, main, branch), nullptr);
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

// The two-size form: main and branch sizes by joint, over an empty catalogue (made to
// measure).
TEST_F(SelectorResize, TeeSizesFollowTheJointIndex) {
  struct Case {
    int joint;
    double main;
    double branch;
  };
  // Size 250 at the joint, 999 as the second size.
  const Case cases[] = {{-1, 250, 999}, {0, 250, 160}, {2, 250, 160}, {4, 250, 160}, {1, 200, 250}, {3, 200, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joint);
    for (bool flag : {true, false}) {
      const auto tee = Tee();
      Product resized(selector.ResizeProduct(tee.get(), 250, 999, c.joint, flag));
      ASSERT_TRUE(resized);
      EXPECT_EQ(resized->IsA()->GetName(), "VCircTee");
      EXPECT_EQ(resized->GetData("diameter1"), c.main);
      EXPECT_EQ(resized->GetData("diameter3"), c.branch);
      EXPECT_TRUE(resized->GetCenter().isEqualTo(tee->GetCenter()));
    }
  }
  // One size at one joint.
  const auto tee = Tee();
  Product atBranch(selector.ResizeProduct(tee.get(), 1, 250.0));
  ASSERT_TRUE(atBranch);
  EXPECT_EQ(atBranch->GetData("diameter1"), 200);
  EXPECT_EQ(atBranch->GetData("diameter3"), 250);
  // The lining of the range on both sizes.
  builder.pSetGroups->AddGroup("Vexa")->SetGroup("", "", false, "", 0, 5);
  Product lined(selector.ResizeProduct(tee.get(), 160, 100, true));
  ASSERT_TRUE(lined);
  EXPECT_EQ(lined->GetData("diameter1"), 170);
  EXPECT_EQ(lined->GetData("diameter3"), 110);
}

// A derived class comes back as its row's class, except the straights, which keep their
// own; classes without a row are not resized.
TEST_F(SelectorResize, KindsComeBackAsTheirRowsClass) {
  struct Case {
    const char* oldClass;
    const char* newClass;  // null: not resized
  };
  const Case cases[] = {
      {"VCircMeasureBend", "VCircBend"},
      {"VCircMeasureStraight", "VCircMeasureStraight"},
      {"VCircMeasureDamper", "VCircBalancingDamper"},
      {"VCircMeasureUnitDamper", "VCircBalancingDamper"},
      {"VCircStraight", "VCircStraight"},
      {"VCircExcTee", "VCircExcTee"},
      {"VCircExcXTee", "VCircExcXTee"},
      {"VCircXTee", "VCircXTee"},
      {"VCircTee45", "VCircTee45"},
      {"VCircXTee45", "VCircXTee45"},
      {"VCircSharpBend", "VCircSharpBend"},
      {"VCircBend", "VCircBend"},
      {"VCircEndCap", "VCircEndCap"},
      {"VCircCleanCap", "VCircCleanCap"},
      {"VRectCircTap", "VRectCircTap"},
      {"VCircExcSaddle", "VCircExcSaddle"},
      {"VCircSaddle", "VCircSaddle"},
      {"VCircSaddle45", "VCircSaddle45"},
      {"VCircYBranch", "VCircYBranch"},
      {"VCircCleanYBend", "VCircCleanYBend"},
      {"VCircCleanBend", "VCircCleanBend"},
      {"VCircCAVDamper", "VCircCAVDamper"},
      {"VCircFireDamper", "VCircFireDamper"},
      {"VCircShutoffDamper", "VCircShutoffDamper"},
      {"VCircSilencer", "VCircSilencer"},
      {"VCircBendSilencer", "VCircBendSilencer"},
      {"VRectCircSilencer", "VRectCircSilencer"},
      {"VCircSpigotConnector", "VCircSpigotConnector"},
      {"VCircClips", "VCircClips"},
      {"VCircSocketConnector", "VCircSocketConnector"},
      {"VCircFlowPoint", "VCircFlowPoint"},
      {"VCircSlideConnector", "VCircSlideConnector"},
      {"VCircInspectionHatch", "VCircInspectionHatch"},
      {"VCircFlex", "VCircFlex"},
      {"VCircFlex2", "VCircFlex2"},
      {"VCircFlexReducer", "VCircFlexReducer"},
      {"VCircRectTapSection", "VCircRectTapSection"},
      {"VRegisterSection", "VRegisterSection"},
      {"VTelescopeWallDuct", "VTelescopeWallDuct"},
      {"VTelescopeWallDuctU", "VTelescopeWallDuct"},
      {"VGrillCircSaddle", nullptr},  // resized in place
      {"VCircRectTap", nullptr},      // resized in place
      {"VCircReducer", nullptr},
      {"VRectStraight", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oldClass);
    Product old(MvProductBuilder::CreateProduct(c.oldClass));
    ASSERT_TRUE(old);
    Product resized(selector.ResizeProduct(old.get(), 250, 0, false));
    if (!c.newClass) {
      EXPECT_EQ(resized, nullptr);
      continue;
    }
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->IsA()->GetName(), c.newClass);
  }
  // Without a catalogue nothing is resized.
  MvSelector bare(nullptr);
  const auto tee = Tee();
  EXPECT_EQ(bare.ResizeProduct(tee.get(), 250, 200, false), nullptr);
  EXPECT_EQ(bare.ResizeProduct(tee.get(), MvKeptProducts{TestProductId(kAtEnd0)}, 250, 200), nullptr);
  EXPECT_EQ(selector.ResizeProduct(nullptr, 250, 200, false), nullptr);
  // A straight keeps its length.
  VCircStraight straight;
  straight.SetLength(1234);
  Product longer(selector.ResizeProduct(&straight, 250, 0, false));
  ASSERT_TRUE(longer);
  EXPECT_EQ(longer->GetLength(), 1234);
}

// Bends over a catalogue of 160 mm bends of 15, 30, 45, 60 and 90 degrees: the angle is
// snapped to the circular bend angles, except for a special bend, made anew at its own
// angle.
TEST_F(SelectorResize, SpecialBendsKeepTheirAngle) {
  builder.classMeasures["VCircStraight"] = {{"diameter", true}, {"length", false}};
  builder.classMeasures["VCircBend"] = {{"diameter1", true}, {"angle", false}};
  AddSizes("SR", "VCircStraight", "Vexa", "MaMa", {{"SR-160", {160, 3000}}});
  AddSizes("BU", "VCircBend", "Vexa", "MaMa",
           {{"BU-160-15", {160, 15}}, {"BU-160-30", {160, 30}}, {"BU-160-45", {160, 45}}, {"BU-160-60", {160, 60}},
            {"BU-160-90", {160, 90}}});
  VCircBend bend;
  bend.SetData(Measures{{"diameter1", 200}, {"angle", 37 * std::numbers::pi / 180}});
  bend.SetExtendedData("AERODUX", "SEL_MODEL", "BU");
  Product snapped(selector.ResizeProduct(&bend, 160, 0, false));
  ASSERT_TRUE(snapped);
  EXPECT_EQ(snapped->productSizeName, "BU-160-30");
  EXPECT_EQ(GetSelectionModel(snapped.get()), "BU");
  bend.maker = "SPECIAL";
  Product special(selector.ResizeProduct(&bend, 160, 0, false));
  ASSERT_TRUE(special);
  EXPECT_EQ(special->productSizeName, "SpecBend 160 37");
  EXPECT_EQ(GetSelectionModel(special.get()), "BU") << "the recorded model is kept";
}

// The 45-degree branch pieces: no joint group and no model, but a 45-degree cross takes
// the model at a main joint.
TEST_F(SelectorResize, FortyFiveDegreePiecesCarryTheModelOnlyAtAMainJointOfACross) {
  builder.classMeasures["VCircXTee45"] = {{"diameter1", true}, {"diameter3", false}};
  AddSizes("XA", "VCircXTee45", "Vexa", "G1", {{"XA 250", {250, 200}}});
  AddSizes("XB", "VCircXTee45", "Vexa", "G2", {{"XB 250", {250, 200}}});
  Product cross(MvProductBuilder::CreateProduct("VCircXTee45"));
  ASSERT_TRUE(cross);
  cross->model = "XB";
  cross->SetExtendedData("AERODUX", "SEL_MODEL", "XB");
  struct Case {
    int joint;
    const char* code;
  };
  for (const Case& c : {Case{0, "XB 250"}, Case{2, "XB 250"}, Case{-1, "XA 250"}, Case{1, "XA 250"}}) {
    SCOPED_TRACE(c.joint);
    Product resized(selector.ResizeProduct(cross.get(), 250, 200, c.joint, true));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->productSizeName, c.code);
  }
}

// The kinds that sit on a duct are not replaced: they take the diameter of the catalogue
// straight that the request gives (the next larger one, 315 for 250) and the answer is
// null.
TEST_F(SelectorResize, SideProductsTakeTheCatalogueDiameterInPlace) {
  builder.classMeasures["VCircStraight"] = {{"diameter", true}, {"length", false}};
  AddSizes("SR", "VCircStraight", "Vexa", "MaMa", {{"SR-200", {200, 3000}}, {"SR-315", {315, 3000}}});
  const MvGrillDimension record = TestGrillRecord();
  std::unique_ptr<VGrillCircSaddle> grille(builder.NewGrillCircSaddle(&record));
  grille->SetDiameter(200);
  EXPECT_EQ(selector.ResizeProduct(grille.get(), 250, 0, false), nullptr);
  EXPECT_EQ(grille->GetDiameter(), 315);
  ASSERT_TRUE(grille->joints[0u]);
  EXPECT_TRUE(grille->joints[0u]->situation.origin.isEqualTo(AcGePoint3d(0, 315.0 / 4, 0)));
  EXPECT_EQ(grille->productSizeName, "G 325 125") << "the code stays";

  VCircRectTap tap(200, 100, 150, 100);
  EXPECT_EQ(selector.ResizeProduct(&tap, 250, 0, false), nullptr);
  EXPECT_EQ(tap.GetDiameter(), 315);
  EXPECT_EQ(selector.ResizeProduct(&tap, 200, 0, false), nullptr);
  EXPECT_EQ(tap.GetDiameter(), 200);
}

// A circular flow point is not asked of the catalogue: it is made anew at the requested
// diameter (with the lining), declaring the old point's flow and pressure loss, where
// the old one was and with its recorded model.
TEST_F(SelectorResize, FlowPointsAreMadeAnewWithTheirDeclaredValues) {
  VCircFlowPoint point(160, 25, 12);
  point.flow = 40;  // the product's flow, apart from the declared one
  point.situation.Set(MvSituation(AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)));
  point.setName = "Vexa";
  point.SetExtendedData("AERODUX", "SEL_MODEL", "FP");
  builder.pSetGroups->AddGroup("Vexa")->SetGroup("", "", false, "", 0, 5);
  Product resized(selector.ResizeProduct(&point, 250, 0, false));
  auto* made = dynamic_cast<VCircFlowPoint*>(resized.get());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->dimension.GetWidth(), 260) << "the lining of 5 on both sides";
  EXPECT_EQ(made->GetFlow(), 25);
  EXPECT_EQ(made->GetPressureLoss(), 12);
  EXPECT_EQ(made->flow, 25) << "the declared flow, not the old product's";
  EXPECT_TRUE(made->situation.xAxis.isEqualTo(point.situation.xAxis));
  EXPECT_TRUE(made->situation.yAxis.isEqualTo(point.situation.yAxis));
  EXPECT_TRUE(made->GetCenter().isEqualTo(point.GetCenter()));
  EXPECT_EQ(GetSelectionModel(made), "FP");
  EXPECT_EQ(point.dimension.GetWidth(), 160) << "the old point is not changed";
  // At a joint, as one size.
  Product atJoint(selector.ResizeProduct(&point, 0, 315.0));
  ASSERT_TRUE(atJoint);
  EXPECT_EQ(atJoint->GetData("diameter"), 325);
}

// A tap section is asked for as its own class with the new diameter and its other
// parameters, unless its smallest duct diameter exceeds the new size.
TEST_F(SelectorResize, TapSectionsKeepTheirParametersUpToTheirSmallestDuct) {
  VCircRectTapSection section;
  section.SetData(Measures{{"diameter1", 200}, {"width1", 300}, {"height1", 100}, {"width2", 250}, {"height2", 90},
                           {"angle", 0.5}, {"minductdiameter", 250}, {"doubleregister", 1}, {"spiralseam", 1}});
  Product resized(selector.ResizeProduct(&section, 250, 0, false));
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->IsA()->GetName(), "VCircRectTapSection");
  const Measures expected{{"diameter1", 250}, {"width1", 300}, {"height1", 100}, {"width2", 250}, {"height2", 90},
                          {"angle", 0.5}, {"minductdiameter", 250}, {"doubleregister", 1}, {"spiralseam", 1}};
  for (const auto& [name, value] : expected) EXPECT_EQ(resized->GetData(name), value) << name;
  EXPECT_EQ(selector.ResizeProduct(&section, 249, 0, false), nullptr) << "the smallest duct is larger";
}

// A register section likewise, with its grille type too: resized down to its smallest
// duct diameter, not below.
TEST_F(SelectorResize, RegisterSectionsKeepTheirParametersUpToTheirSmallestDuct) {
  Product made(MvProductBuilder::CreateProduct("VRegisterSection"));
  ASSERT_TRUE(made);
  MvProduct& section = *made;
  section.SetData(Measures{{"diameter1", 315}, {"width1", 300}, {"height1", 100}, {"width2", 250}, {"height2", 90},
                           {"angle", 0.5}, {"minductdiameter", 250}, {"doubleregister", 1}, {"grilltype", 1},
                           {"spiralseam", 1}});
  section.situation.Set(AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  Product resized(selector.ResizeProduct(&section, 250, 0, false));
  ASSERT_TRUE(resized) << "the smallest duct diameter itself";
  EXPECT_EQ(resized->IsA()->GetName(), "VRegisterSection");
  const Measures expected{{"diameter1", 250}, {"width1", 300}, {"height1", 100}, {"width2", 250}, {"height2", 90},
                          {"angle", 0.5}, {"minductdiameter", 250}, {"doubleregister", 1}, {"grilltype", 1},
                          {"spiralseam", 1}};
  for (const auto& [name, value] : expected) EXPECT_EQ(resized->GetData(name), value) << name;
  EXPECT_TRUE(resized->GetCenter().isEqualTo(section.GetCenter()));
  EXPECT_EQ(selector.ResizeProduct(&section, 249, 0, false), nullptr) << "the smallest duct is larger";
  EXPECT_EQ(section.GetData("diameter1"), 315) << "the old section is unchanged";
}

// A flexible duct keeps its curve in its own coordinates and its placement; a wall duct
// comes back at the new diameter where the old one was.
TEST_F(SelectorResize, FlexibleAndWallDuctsKeepTheirShapeAndPlace) {
  builder.classMeasures["VCircFlex"] = {{"diameter", true}};
  builder.classMeasures["VTelescopeWallDuct"] = {{"diameter1", true}};
  const MvSituation placement(AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  VCircFlex flex(200);
  AcGePoint3dArray curve;
  for (const AcGePoint3d& point : {AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), AcGePoint3d(600, 200, 0),
                                   AcGePoint3d(600, 600, 0)})
    curve.append(point);
  flex.SetControlPoints(curve, true);
  flex.situation.Set(placement);
  Product resizedFlex(selector.ResizeProduct(&flex, 250, 0, false));
  auto* newFlex = dynamic_cast<VCircFlex*>(resizedFlex.get());
  ASSERT_TRUE(newFlex);
  EXPECT_EQ(newFlex->GetDiameter(), 250);
  AcGePoint3dArray kept;
  newFlex->GetControlPoints(kept, true);
  ASSERT_EQ(kept.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(kept[i].isEqualTo(curve[i])) << i;
  EXPECT_TRUE(newFlex->situation.xAxis.isEqualTo(placement.xAxis));
  EXPECT_TRUE(newFlex->GetCenter().isEqualTo(flex.GetCenter()));

  VTelescopeWallDuct duct;
  duct.SetData(Measures{{"height", 200}, {"width", 300}, {"diameter1", 160}, {"diameter2", 125}, {"length1", 400},
                        {"length2", 900}});
  duct.situation.Set(placement);
  Product resizedDuct(selector.ResizeProduct(&duct, 250, 0, false));
  auto* newDuct = dynamic_cast<VTelescopeWallDuct*>(resizedDuct.get());
  ASSERT_TRUE(newDuct);
  EXPECT_EQ(newDuct->GetDiameter(), 250);
  EXPECT_TRUE(newDuct->situation.xAxis.isEqualTo(placement.xAxis));
  EXPECT_TRUE(newDuct->GetCenter().isEqualTo(duct.GetCenter()));
}

// A flexible duct of several segments keeps its points and end directions; a flexible
// reducer stays one.
TEST_F(SelectorResize, MultiSegmentFlexibleDuctsKeepTheirPointsAndDirections) {
  const std::vector<AcGePoint3d> points{AcGePoint3d(0, 0, 0), AcGePoint3d(500, 0, 0), AcGePoint3d(500, 400, 0)};
  const AcGeVector3d start(0, -1, 0), end(0, 0, 1);
  for (const char* className : {"VCircFlex2", "VCircFlexReducer"}) {
    SCOPED_TRACE(className);
    builder.classMeasures[className] = {{"diameter1", true}};
    Product old(MvProductBuilder::CreateProduct(className));
    auto* flex = dynamic_cast<VCircFlex2*>(old.get());
    ASSERT_TRUE(flex);
    flex->SetData("diameter1", 200);
    flex->AddPoints(points);
    flex->SetStartDirection(start);
    flex->SetEndDirection(end);
    Product resized(selector.ResizeProduct(flex, 250, 0, false));
    auto* newFlex = dynamic_cast<VCircFlex2*>(resized.get());
    ASSERT_TRUE(newFlex);
    EXPECT_EQ(newFlex->IsA()->GetName(), className);
    EXPECT_EQ(newFlex->GetData("diameter1"), 250);
    EXPECT_EQ(newFlex->GetPoints(), flex->GetPoints());
    EXPECT_TRUE(newFlex->StartDirection().isEqualTo(start));
    EXPECT_TRUE(newFlex->EndDirection().isEqualTo(end));
  }
}

}  // namespace
