// The catalogue's flat-oval products made from their measures: class choice, sizes,
// model, set name, the set group's insulation and the product code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestProducts.h"
#include "catalogue/MvCatalogueCodes.h"
#include "joint/MvInsulation.h"
#include "product/MvSetGroupManager.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalCircEccTrans.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalConnector.h"
#include "products/flatoval/VFlatOvalEccReducer.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalFittingConnector.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalRectEccTrans.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalY.h"
#include "util/MvUtil.h"

namespace {

using FlatOvalBuilders = CatalogueProductTest;

// Gives the class name of the joint at an index. A null joint gives "none", so a missing joint
// shows up as a failed comparison and not as a crash.
std::string KindAt(const MvProduct& product, unsigned int index) {
  const MvJoint* joint = product.joints[index];
  return joint ? joint->IsA()->GetName() : "none";
}

TEST_F(FlatOvalBuilders, StraightTakesModelSetInsulationAndItsOwnName) {
  // The set group must exist before the straight is built, which reads its insulation from the
  // group of the same name. The 25 given last is the thickness expected below.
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
  // No set group was added for this series, so the straight gets no insulation.
  EXPECT_EQ(plain->setName, MvSeriesFlatOval);
  EXPECT_EQ(plain->model, "");
  EXPECT_EQ(plain->insulation, nullptr);
}

// Only the exact name of the first class makes it; every other text, the easy-way
// variant's own name included, makes the variant.
TEST_F(FlatOvalBuilders, BendsChooseTheirClassByExactName) {
  using Builder = VFlatOvalBend* (MvProductBuilder::*)(double, double, double, const std::string&, std::string,
                                                       std::string);
  // The three builders share one signature, so a pointer to the member function lets the same loop
  // test each of them with its own pair of class names.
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
    // Five texts for each family: its own name, the variant's name, nothing, a name in lower case
    // and an unrelated one. Only the first may give the named class, so neither case nor an empty
    // text is forgiven.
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
      // A search backwards from position 0 can only match at the start, so this tests that the
      // name begins with the model. The model must therefore be set before the name is made.
      EXPECT_EQ(bend->productSizeName.rfind("FOB", 0), 0u) << bend->productSizeName;
    }
  }
}

// The three records differ in set and in the order they were added. "FOC-B" comes before "FOC-A"
// here, which separates file order from order by name, and "FOC-B2" must never be chosen because
// "FOC-B" stands before it in the same set.
TEST_F(FlatOvalBuilders, ConnectorWithoutModelTakesTheFirstOfItsSet) {
  AddRecord("FOC-B", "VFlatOvalConnector", "B");
  AddRecord("FOC-A", "VFlatOvalConnector", "A");
  AddRecord("FOC-B2", "VFlatOvalConnector", "B");
  struct Case {
    const char* model;
    const char* setName;
    // The model expected on the product. A model that is given passes through as it stands, even
    // though "GIVEN" has no record.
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
    // An empty text is the beginning of every name, so for set C the line above is the one that
    // decides.
    EXPECT_EQ(connector->productSizeName.rfind(c.chosen, 0), 0u);
  }
}

// Both couplings take the proportions' connector length and thickness, not their
// classes' defaults by name.
TEST_F(FlatOvalBuilders, CouplingsTakeTheConnectorProportions) {
  // The current values are copied and only two of them changed, so the other proportions stay as
  // they were. They must be set before the couplings are built, since the builders read them at
  // that moment.
  MvProportionValues values = proportions.Millimetres();
  values.foConnectorLength = 33;
  values.foConnectorThickness = 2;
  proportions.SetMillimetres(values);
  std::unique_ptr<VFlatOvalConnector> connector(builder.NewFlatOvalConnector(150, 300, "M", ""));
  std::unique_ptr<VFlatOvalFittingConnector> fitting(builder.NewFlatOvalFittingConnector(150, 300, "", "FO"));
  // The two couplings have different classes, so both are cast to the common base to go through
  // one loop, and their measures are read by name.
  for (MvProduct* coupling : {static_cast<MvProduct*>(connector.get()), static_cast<MvProduct*>(fitting.get())}) {
    SCOPED_TRACE(coupling->IsA()->GetName());
    EXPECT_EQ(coupling->GetData("height"), 150);
    EXPECT_EQ(coupling->GetData("width"), 300);
    EXPECT_EQ(coupling->GetData("length"), 33);
    EXPECT_EQ(coupling->GetData("thickness"), 2);
  }
  EXPECT_EQ(fitting->model, "") << "the fitting connector takes no model of its own";
  // The connector has male ends and the fitting connector female ones, though both are built from
  // the same section.
  EXPECT_EQ(KindAt(*connector, 0), "VFlatOvalMale");
  EXPECT_EQ(KindAt(*fitting, 0), "VFlatOvalFemale");
}

// The record gives the female flag only; a model without a record keeps the male end.
TEST_F(FlatOvalBuilders, EndCapIsFemaleWhenItsRecordSaysSo) {
  AddRecord("CAPF", "VFlatOvalEndCap", "FO");
  // This flag is what separates the first two caps; "CAPM" has a record too, but its flag is left
  // as the record was made. "UNLISTED" has no record at all and must end up like "CAPM".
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
    // A cap closes the duct, so it has a single joint, and that joint is the one the flag decides.
    EXPECT_EQ(cap->joints.NumberOfHardJoints(), 1);
    EXPECT_EQ(KindAt(*cap, 0), c.joint);
    EXPECT_EQ(cap->model, c.model);
  }
}

TEST_F(FlatOvalBuilders, YTakesBothLengthsFromTheWidth) {
  std::unique_ptr<VFlatOvalY> y(builder.NewFlatOvalY(150, 300, "FOY", "FO"));
  ASSERT_TRUE(y);
  EXPECT_EQ(y->IsA()->GetName(), "VFlatOvalY");
  // Both lengths come from the class's own rules applied to the width 300; the height 150 plays no
  // part in them.
  EXPECT_EQ(y->length1, VFlatOvalY::GetLength(300));
  EXPECT_EQ(y->length2, VFlatOvalY::GetOffset(300));
  // The 150 here is half the width of 300 and only happens to equal the height.
  EXPECT_GT(y->length2, 150) << "the outlets reach past half the width";
  EXPECT_EQ(y->joints.NumberOfHardJoints(), 3);
  EXPECT_EQ(y->model, "FOY");
  EXPECT_EQ(y->productSizeName.rfind("FOY ", 0), 0u) << y->productSizeName;
}

// The builders of the one-section kinds never take the joints of the model's record.
TEST_F(FlatOvalBuilders, RecordJointsAreNotTakenByTheOneSectionKinds) {
  // The record names flanged joints for both ends, yet the straight keeps the female ends it was
  // constructed with. The kinds with two sections behave the other way, as the last test shows.
  builder.jointGroups["FLANGED"] = {"VFlatOvalFlanged", "VFlatOvalFlanged"};
  AddRecord("FOS", "VFlatOvalStraight", "FO", 0, "FLANGED");
  std::unique_ptr<VFlatOvalStraight> straight(builder.NewFlatOvalStraight(200, 400, 1200, "FOS", ""));
  EXPECT_EQ(KindAt(*straight, 0), "VFlatOvalFemale");
  EXPECT_EQ(KindAt(*straight, 1), "VFlatOvalFemale");
}

// The insulation stop is never anything else and always of length 0.
TEST_F(FlatOvalBuilders, InsulationStopsHaveNoLength) {
  // The class name passed in has no effect: its own name, a reducer's name and an empty text all
  // give the same class, with the model and set name taken as usual.
  for (const char* className : {"VFlatOvalInsulationStop", "VFlatOvalReducer", ""}) {
    SCOPED_TRACE(className);
    std::unique_ptr<VFlatOvalInsulationStop> stop(
        builder.NewFlatOvalInsulationStop(150, 300, 150, 300, "FOI", className, "FO"));
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->IsA()->GetName(), "VFlatOvalInsulationStop");
    EXPECT_EQ(stop->length, 0);
    EXPECT_EQ(stop->model, "FOI");
    EXPECT_EQ(stop->setName, "FO");
  }
}

// By class name the given offsets are kept, whichever class is made; the length is the
// chosen class's rule for the model.
TEST_F(FlatOvalBuilders, ReducersAndRoundTransitionsTakeTheirClassRuleLength) {
  // The offsets of the centred form are half the steps between the sections: (150 - 100) / 2 = 25
  // in height and (400 - 300) / 2 = 50 in width.
  std::unique_ptr<VFlatOvalReducer> centred(
      builder.NewFlatOvalReducer(150, 400, 100, 300, 25, 50, "FOR", "VFlatOvalReducer", "FO"));
  EXPECT_EQ(centred->IsA()->GetName(), "VFlatOvalReducer");
  // The order of the sizes differs between the two calls. The builder takes one section after the
  // other, 150, 400, 100, 300, while the length rule takes both heights and then both widths, 150,
  // 100, 400, 300.
  EXPECT_EQ(centred->length, VFlatOvalReducer::GetLength(150, 100, 400, 300, "FOR"));
  std::unique_ptr<VFlatOvalReducer> eccentric(
      builder.NewFlatOvalReducer(150, 400, 100, 300, 0, 0, "FOR", "VFlatOvalEccReducer", "FO"));
  EXPECT_EQ(eccentric->IsA()->GetName(), "VFlatOvalEccReducer");
  EXPECT_EQ(eccentric->length, VFlatOvalEccReducer::GetLength(150, 100, 400, 300, "FOR"));
  EXPECT_NE(centred->length, eccentric->length) << "half or the whole step";
  EXPECT_EQ(eccentric->OffsetHeight(), 0) << "the given offsets, no offset type";
  EXPECT_EQ(eccentric->OffsetWidth(), 0);
  EXPECT_EQ(centred->OffsetHeight(), 25);
  EXPECT_EQ(centred->OffsetWidth(), 50);
  // The long form's code gives the long allowance.
  const std::string longReducer(CatalogueCode(MvCatalogueCodeRole::FlatOvalLongReducerCode));
  std::unique_ptr<VFlatOvalReducer> longer(
      builder.NewFlatOvalReducer(150, 400, 100, 300, 25, 50, longReducer, "VFlatOvalReducer", ""));
  // The same sizes and offsets as the centred reducer, so only the model can change the length;
  // the rule must be given the model the product was built with.
  EXPECT_EQ(longer->length, VFlatOvalReducer::GetLength(150, 100, 400, 300, longReducer));

  // The width offset of 75 is half of 400 - 250. The length rule of the round forms takes only the
  // width and the diameter.
  std::unique_ptr<VFlatOvalCircTrans> round(
      builder.NewFlatOvalCircTrans(150, 400, 250, 0, 75, "FOU", "VFlatOvalCircTrans", "FO"));
  EXPECT_EQ(round->IsA()->GetName(), "VFlatOvalCircTrans");
  EXPECT_EQ(round->length, VFlatOvalCircTrans::GetLength(400, 250, "FOU"));
  EXPECT_EQ(round->GetData("diameter2"), 250);
  // An empty class name gives the eccentric form, so only the exact name makes the centred one, as
  // with the bends.
  std::unique_ptr<VFlatOvalCircTrans> roundEcc(builder.NewFlatOvalCircTrans(150, 400, 250, 0, 0, "FOU", "", "FO"));
  EXPECT_EQ(roundEcc->IsA()->GetName(), "VFlatOvalCircEccTrans");
  EXPECT_EQ(roundEcc->length, VFlatOvalCircEccTrans::GetLength(400, 250, "FOU"));
}

// By offset type the class places the outlet; the two given offsets count only for
// eSpecial.
TEST_F(FlatOvalBuilders, EccentricFormsPlaceTheOutletByOffsetType) {
  // With eSpecial the offsets 10 and 20 arrive on the product unchanged. The length still follows
  // the eccentric class's rule and does not depend on them.
  std::unique_ptr<VFlatOvalReducer> special(
      builder.NewFlatOvalEccReducer(150, 400, 100, 300, "FOE", OffsetType::eSpecial, 10, 20, "FO"));
  EXPECT_EQ(special->IsA()->GetName(), "VFlatOvalEccReducer");
  EXPECT_EQ(special->OffsetHeight(), 10);
  EXPECT_EQ(special->OffsetWidth(), 20);
  EXPECT_EQ(special->length, VFlatOvalEccReducer::GetLength(150, 100, 400, 300, "FOE"));
  // The same 10 and 20 are passed with another type and must both be ignored: the height offset is
  // 0 and the width offset is whatever the type gives.
  std::unique_ptr<VFlatOvalReducer> typed(
      builder.NewFlatOvalEccReducer(150, 400, 100, 300, "FOE", OffsetType::eFOT, 10, 20, "FO"));
  EXPECT_EQ(typed->OffsetHeight(), 0) << "tops flush";
  EXPECT_NE(typed->OffsetWidth(), 20);

  // The order of the arguments changes from builder to builder: here the offset type comes before
  // the model, in the reducer above after it, and in the rectangular form below the length stands
  // between them.
  std::unique_ptr<VFlatOvalCircTrans> round(
      builder.NewFlatOvalCircEccTrans(150, 400, 250, OffsetType::eSpecial, "FOV", 5, 15, "FO"));
  EXPECT_EQ(round->IsA()->GetName(), "VFlatOvalCircEccTrans");
  EXPECT_EQ(round->OffsetHeight(), 5);
  EXPECT_EQ(round->OffsetWidth(), 15);
  EXPECT_EQ(round->length, VFlatOvalCircEccTrans::GetLength(400, 250, "FOV"));

  std::unique_ptr<VFlatOvalRectTrans> rect(
      builder.NewFlatOvalRectEccTrans(150, 400, 200, 300, OffsetType::eSpecial, 321, "FOQ", 5, 15, "FO"));
  EXPECT_EQ(rect->IsA()->GetName(), "VFlatOvalRectEccTrans");
  // The transitions to rectangular ducts are the exception in length: the caller's value is kept,
  // and no class rule replaces it.
  EXPECT_EQ(rect->length, 321) << "the length as given";
  EXPECT_EQ(rect->OffsetHeight(), 5);
  EXPECT_EQ(rect->OffsetWidth(), 15);
  std::unique_ptr<VFlatOvalRectTrans> plain(
      builder.NewFlatOvalRectTrans(150, 400, 200, 300, 5, 15, 321, "FOQ", "VFlatOvalRectTrans", "FO"));
  EXPECT_EQ(plain->IsA()->GetName(), "VFlatOvalRectTrans");
  EXPECT_EQ(plain->length, 321);
  // Any name but the exact one makes the eccentric class, here too with the length given by the
  // caller.
  std::unique_ptr<VFlatOvalRectTrans> other(
      builder.NewFlatOvalRectTrans(150, 400, 200, 300, 5, 15, 321, "FOQ", "Other", "FO"));
  EXPECT_EQ(other->IsA()->GetName(), "VFlatOvalRectEccTrans");
}

// The reducers, round transitions and insulation stops take the joint kinds of the
// model's record; the transitions to rectangular ducts keep their own, and a model
// without a record keeps the constructed ones.
TEST_F(FlatOvalBuilders, TwoSectionKindsTakeTheRecordsJoints) {
  builder.jointGroups["FLANGED"] = {"VFlatOvalFlanged", "VFlatOvalFlanged"};
  // Both records name the reducer's class and the same flanged group, so the models differ only in
  // which builder uses them. "FOR" also serves the insulation stop and the round transition below,
  // so the record's class does not limit who takes its joints.
  for (const char* model : {"FOR", "FOQ"}) AddRecord(model, "VFlatOvalReducer", "FO", 0, "FLANGED");
  std::unique_ptr<VFlatOvalReducer> reducer(
      builder.NewFlatOvalReducer(150, 400, 100, 300, 0, 0, "FOR", "VFlatOvalReducer", ""));
  EXPECT_EQ(KindAt(*reducer, 0), "VFlatOvalFlanged");
  EXPECT_EQ(KindAt(*reducer, 1), "VFlatOvalFlanged");
  std::unique_ptr<VFlatOvalInsulationStop> stop(builder.NewFlatOvalInsulationStop(150, 300, 150, 300, "FOR", "", ""));
  EXPECT_EQ(KindAt(*stop, 0), "VFlatOvalFlanged");
  std::unique_ptr<VFlatOvalCircTrans> round(builder.NewFlatOvalCircTrans(150, 400, 250, 0, 0, "FOR", "", ""));
  EXPECT_EQ(KindAt(*round, 0), "VFlatOvalFlanged");
  // "FOQ" has the same flanged joints in its record as "FOR", but the male end stays, so the
  // difference lies in the builder and not in the data.
  std::unique_ptr<VFlatOvalRectTrans> rect(
      builder.NewFlatOvalRectTrans(150, 400, 200, 300, 0, 0, 300, "FOQ", "VFlatOvalRectTrans", ""));
  EXPECT_EQ(KindAt(*rect, 0), "VFlatOvalMale");
  // No record exists under this model, so there are no joint kinds to take and both ends remain
  // male.
  std::unique_ptr<VFlatOvalReducer> unlisted(
      builder.NewFlatOvalReducer(150, 400, 100, 300, 0, 0, "NONE", "VFlatOvalReducer", ""));
  EXPECT_EQ(KindAt(*unlisted, 0), "VFlatOvalMale");
  EXPECT_EQ(KindAt(*unlisted, 1), "VFlatOvalMale");
}

}  // namespace
