// The import's creators over fixture records: codes and model texts, terminals from
// templates and generic ones, flexible ducts, the record's insulation and the recall of
// products standing in the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/ImportComponentCreation.h"
#include "api/table_import/ImportDuctCreation.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "calc/MvCurveData.h"
#include "calc/MvStandardDiagram.h"
#include "selector/MvProductBuilder.h"
#include "host/MvAcProductInterface.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvInsulationSegment.h"
#include "joint/MvRectJoint.h"
#include "product/MvProduct.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircSilencer.h"
#include "products/equipment/MvStartJoint.h"
#include "products/equipment/VGenericComponent.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"
#include "support/GeTolerance.h"
#include "support/ProductEntities.h"
#include "support/SystemWorkspace.h"

namespace {

using importtest::Fill;

// The model and size are compared only when splits is true; the other cases leave them empty.
struct SplitCase {
  const char* code;
  bool splits;
  const char* model;
  const char* size;
};

class CodeSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CodeSplit, SplitsAroundAnAmpersandWithRoomOnBothSides) {
  const auto split = SplitImportCode(GetParam().code);
  ASSERT_EQ(split.has_value(), GetParam().splits);
  // A missing split has already been checked as expected, and the optional must not be
  // dereferenced.
  if (!split) return;
  EXPECT_EQ(split->model, GetParam().model);
  EXPECT_EQ(split->size, GetParam().size);
}

// The spaces around the ampersand belong to the separator and appear in neither part. "A&B" has
// none, and "ABC &" has nothing after the sign, so both stay whole.
INSTANTIATE_TEST_SUITE_P(Codes, CodeSplit,
                         ::testing::Values(SplitCase{"ABC & 125", true, "ABC", "125"}, SplitCase{"A&B", false, "", ""},
                                           SplitCase{"ABC &", false, "", ""}, SplitCase{"ABC", false, "", ""}));

// The order matters: a is the prefix looked for and b the text that may run on after it.
struct MatchCase {
  const char* a;
  const char* b;
  bool matches;
};

class ModelText : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ModelText, MatchesAPrefixIgnoringCaseAndPlusOrMinus) {
  EXPECT_EQ(ModelTextMatches(GetParam().a, GetParam().b), GetParam().matches);
}

// "TAF-R" matches "taf+r 200" because the trailing " 200" is ignored, while "TAF-RX" is longer
// than its counterpart and fails. An empty prefix matches any text. Plus and minus stand for each
// other, but an asterisk does not stand for a minus. The last pair differs in a byte outside
// ASCII, so case folding has to reach beyond A to Z.
INSTANTIATE_TEST_SUITE_P(Models, ModelText,
                         ::testing::Values(MatchCase{"TAF-R", "taf+r 200", true}, MatchCase{"", "anything", true},
                                           MatchCase{"TAF-RX", "taf+r", false}, MatchCase{"TAF-R", "TAF*R", false},
                                           MatchCase{"\xC4R", "\xE4r", true}));

TEST(TruncateText, KeepsAtMostTheCount) {
  EXPECT_EQ(TruncateText("abcdef", 3), "abc");
  EXPECT_EQ(TruncateText("ab", 3), "ab");
}

class ImportCreation : public importtest::ImportTest {
 protected:
  // Returns the first record, so a test using it should fill the import once.
  MvImportRecord& Only() { return *import.records.front(); }
  MvTableImport import{&MvAcMain::Workspace()};
};

// Kind 10 with no code goes straight to a generic terminal. The record's situation is turned so
// that its x axis is the world's y axis, which makes a mix-up of world and local coordinates show
// in the joint's origin.
TEST_F(ImportCreation, AnEmptyCodeGivesAGenericTerminalInTheRecordsOwnFrame) {
  Fill(import, R"({"records": [{"kind": 10, "name": "1A", "description": "Grille",
                   "situation": {"origin": [1000, 2000, 0], "x": [0, 1, 0], "y": [-1, 0, 0]},
                   "joints": [{"shape": "rectangular", "size": [200, 300], "origin": [1000, 2100, 0],
                               "x": [0, 1, 0], "y": [-1, 0, 0]}]}]})");
  std::unique_ptr<MvProduct> product(CreateProduct(import, Only()));
  auto* terminal = MvClassFamily::Cast<VGenericTerminal>(product.get());
  ASSERT_NE(terminal, nullptr);
  // The code is empty, so the prefix stands alone here, while the model has the description after
  // it.
  EXPECT_EQ(terminal->GetDimensionName(), "(NO CALC) ");
  EXPECT_EQ(terminal->model, "(NO CALC) Grille");
  EXPECT_EQ(terminal->maker, "SPECIAL");
  EXPECT_EQ(terminal->jointRecord.shape, GenericJointRecord::Rectangular);
  EXPECT_DOUBLE_EQ(terminal->jointRecord.size1, 200.0);
  EXPECT_DOUBLE_EQ(terminal->jointRecord.size2, 300.0);
  // The joint is (0, 100, 0) from the record's origin in world axes. Along the local x axis (0, 1,
  // 0) that is 100, and along the local y axis (-1, 0, 0) it is 0.
  EXPECT_NEAR(terminal->jointRecord.situation.origin.x, 100.0, 1e-9) << "in the part's own frame";
  EXPECT_NEAR(terminal->jointRecord.situation.origin.y, 0.0, 1e-9);
  // Going back through the product's situation must give the record's world position again.
  EXPECT_TRUE(terminal->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(1000, 2100, 0)));
  EXPECT_EQ(Only().jointMap, (std::map<std::int32_t, std::int32_t>{{0, 0}}));

  const MvDiagram* diagram = terminal->diagram.get();
  ASSERT_NE(dynamic_cast<const MvStandardDiagram*>(diagram), nullptr);
  // Checked first, since at(0) below throws when the curve is absent.
  ASSERT_EQ(diagram->GetCurves().count(0), 1u);
  const MvCurveData& curve = *diagram->GetCurves().at(0);
  // The curve is p = k * q^n through (10, 20) and (100, 50). So n = log10(50 / 20) / log10(100 /
  // 10) = log10(2.5), and k = 20 / 10^n = 20 / 2.5 = 8. At q = 100 this gives 8 * 2.5 * 2.5 = 50.
  EXPECT_NEAR(curve.k, 8.0, 1e-9);
  EXPECT_NEAR(curve.n, std::log10(2.5), 1e-9);
  EXPECT_EQ(curve.pressureFlows, (std::vector<double>{10.0, 100.0}));
  EXPECT_EQ(curve.pressures, (std::vector<double>{20.0, 50.0}));
  EXPECT_FALSE(diagram->HasClosedCurve());
}

TEST_F(ImportCreation, GenericTextsAreCutTo48Characters) {
  Fill(import, R"({"records": [{"kind": 10, "name": "1A", "joints": [{"shape": "circular", "size": [125]}]}]})");
  Only().description = std::string(60, 'd');
  std::unique_ptr<MvProduct> product(CreateGenericTerminal(import, Only()));
  ASSERT_NE(product, nullptr);
  // The limit covers the prefix too: "(NO CALC) " takes 10 of the 48 characters, leaving 38 of the
  // 60 in the description.
  EXPECT_EQ(product->model, "(NO CALC) " + std::string(38, 'd'));
}

// A JSON member to be spliced in after the records; the caller supplies the comma before it and
// the closing brace. The first entry fits "TAF-R & 200" by model alone, the second by size alone
// and the third by both, so a search that checks one of the two picks a wrong entry.
constexpr char kTemplates[] = R"("templates": [
    {"model": "taf+r 250", "size": "250", "systemClass": 3, "joint": {"shape": "circular", "size": [250]}},
    {"model": "ZZZ", "size": "200", "systemClass": 4, "joint": {"shape": "circular", "size": [200]}},
    {"model": "taf+r 200", "size": "200", "systemClass": 5, "joint": {"shape": "circular", "size": [200]}}])";

// The code splits into model "TAF-R" and size "200", which the third template meets. Its system
// class, 5, differs from the others', so it shows which template was used, and it must reach the
// record as well as the product.
TEST_F(ImportCreation, AMatchingTemplateIsCopiedOntoTheRecordsJoint) {
  Fill(import, std::string(R"({"records": [{"kind": 10, "name": "1A", "code": "TAF-R & 200",
                   "joints": [{"shape": "circular", "size": [200], "origin": [500, 0, 3000], "x": [0, 0, 1]}]}],)") +
                   kTemplates + "}");
  std::unique_ptr<MvProduct> product(CreateProduct(import, Only()));
  ASSERT_NE(MvClassFamily::Cast<VTerminal>(product.get()), nullptr);
  EXPECT_EQ(product->model, "taf+r 200");
  EXPECT_EQ(product->systemClass, 5);
  EXPECT_EQ(Only().systemClass, 5);
  // The templates give no position, so the place and the upward axis can come only from the
  // record's joint.
  EXPECT_TRUE(product->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(500, 0, 3000)));
  EXPECT_TRUE(product->GetGlobalJointSituation(0).xAxis.isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(Only().jointMap, (std::map<std::int32_t, std::int32_t>{{0, 0}}));
}

// Two templates match the model, but none has size 315. The last argument decides between
// returning null and falling back to the generic terminal.
TEST_F(ImportCreation, WithoutAMatchingTemplateTheTerminalIsGenericOnlyWhenAllowed) {
  Fill(import, std::string(R"({"records": [{"kind": 10, "name": "1A", "code": "TAF-R & 315",
                   "joints": [{"shape": "circular", "size": [315]}]}],)") +
                   kTemplates + "}");
  EXPECT_EQ(CreateTerminal(import, Only(), false), nullptr);
  std::unique_ptr<MvProduct> product(CreateTerminal(import, Only(), true));
  EXPECT_NE(MvClassFamily::Cast<VGenericTerminal>(product.get()), nullptr);
}

// The ends are neither parallel nor in line: the first faces -x at the origin, the second +y at
// (1000, 500, 0). The duct has to reach both points and keep the record's joint order, as the map
// {0, 0}, {1, 1} shows.
TEST_F(ImportCreation, AFlexibleRecordGivesAFlexibleDuctBetweenItsReversedEnds) {
  const aerodux::test::SystemWorkspace workspace;
  Fill(import, R"({"records": [{"kind": 12, "name": "1A", "joints": [
                     {"shape": "circular", "size": [160], "origin": [0, 0, 0], "x": [-1, 0, 0]},
                     {"shape": "circular", "size": [160], "origin": [1000, 500, 0], "x": [0, 1, 0],
                      "y": [-1, 0, 0]}]}]})");
  std::unique_ptr<MvProduct> product(CreateProduct(import, Only()));
  auto* flex = MvClassFamily::Cast<VCircFlex>(product.get());
  ASSERT_NE(flex, nullptr);
  EXPECT_DOUBLE_EQ(flex->GetDimension()->EqDim(), 160.0);
  EXPECT_TRUE(flex->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(flex->GetGlobalJointPosition(1).isEqualTo(AcGePoint3d(1000, 500, 0)));
  EXPECT_EQ(Only().jointMap, (std::map<std::int32_t, std::int32_t>{{0, 0}, {1, 1}}));
}

// Kind 5 yields no product here, kind 12 fails with one joint where a duct needs two ends, and
// kind 10 fails with no joint at all. In each case the creator returns null.
TEST_F(ImportCreation, OtherKindsAndTooFewJointsGiveNone) {
  Fill(import, R"({"records": [{"kind": 5, "name": "1A", "joints": [{"shape": "circular", "size": [125]}]},
                               {"kind": 12, "name": "2B", "joints": [{"shape": "circular", "size": [125]}]},
                               {"kind": 10, "name": "3C"}]})");
  for (MvImportRecord* record : import.records) EXPECT_EQ(CreateProduct(import, *record), nullptr) << record->name;
}

// A workspace whose catalogue holds one damper and one silencer size.
class ImportByCode : public importtest::ImportTest {
 protected:
  // Each item lists as many values as its class has measures, in the same order: 160 and 300 are
  // the damper's diameter1 and length. Runs after both members are built, so the import already
  // holds the workspace while the catalogue is being filled.
  ImportByCode() {
    MvProductBuilder& catalogue = *workspace.GetCatalogue();
    Add(catalogue, "TD", "VCircDamper", {{"diameter1", true}, {"length", false}});
    Add(catalogue, "TS", "VCircSilencer", {{"diameter1", true}, {"diameter2", false}, {"length", false}});
    catalogue.AddItem("TD", "TD 160", {160, 300}, "");
    catalogue.AddItem("TS", "TS 160", {160, 260, 600}, "");
  }
  // Registers a product group under its id and ties the class name to that id and to its measures.
  // The measures are moved in, so the argument is spent afterwards.
  static void Add(MvProductBuilder& catalogue, const char* id, const char* className,
                  std::vector<MvProductBuilder::MeasureInfo> measures) {
    MvProductBuilder::GroupInfo record;
    record.className = className;
    catalogue.groupInfos[id] = record;
    catalogue.classProducts.emplace(className, id);
    catalogue.classMeasures[className] = std::move(measures);
  }
  // Appends a two-ended record along y, 160 in diameter and 300 long, the same measures as the
  // damper in the catalogue. Earlier records stay in the import, so repeated calls in one test
  // return the newest.
  MvImportRecord& Record(int kind, const char* code) {
    Fill(import, R"({"records": [{"kind": )" + std::to_string(kind) + R"(, "name": "r", "code": ")" + code +
                     R"(", "joints": [{"shape": "circular", "size": [160], "origin": [0, 0, 0], "x": [0, -1, 0]},
                                     {"shape": "circular", "size": [160], "origin": [0, 300, 0], "x": [0, 1, 0]}]}]})");
    return *import.records.back();
  }
  // Declared before the import, which keeps its address: members are destroyed in reverse order,
  // so the workspace outlives the import.
  MvWorkspace workspace;
  MvTableImport import{&workspace};
};

// Joint 0 faces -y, away from the body, so the axis check catches a damper put in the right place
// but turned the wrong way.
TEST_F(ImportByCode, ADamperCodeGivesADamperOnTheFirstTwoJoints) {
  MvImportRecord& record = Record(8, "TD 160");
  std::unique_ptr<MvProduct> product(CreateProduct(import, record));
  ASSERT_NE(MvClassFamily::Cast<VCircDamper>(product.get()), nullptr);
  EXPECT_TRUE(product->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(product->GetGlobalJointSituation(0).xAxis.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_EQ(record.jointMap, (std::map<std::int32_t, std::int32_t>{{0, 0}, {1, 1}}));
}

// Kind 7 accepts a silencer, as kind 9 does. The direct calls to CreateDamper and CreateSilencer
// show the refusal itself, which CreateProduct would cover with a generic component.
TEST_F(ImportByCode, ASilencerCodeGivesASilencerOnlyWhereOneMayStand) {
  std::unique_ptr<MvProduct> asEither(CreateProduct(import, Record(7, "TS 160")));
  EXPECT_NE(MvClassFamily::Cast<VCircSilencer>(asEither.get()), nullptr);
  std::unique_ptr<MvProduct> asSilencer(CreateProduct(import, Record(9, "TS 160")));
  EXPECT_NE(MvClassFamily::Cast<VCircSilencer>(asSilencer.get()), nullptr);
  EXPECT_EQ(CreateDamper(import, Record(8, "TS 160")), nullptr) << "a damper record takes no silencer";
  EXPECT_EQ(CreateSilencer(import, Record(9, "TD 160")), nullptr) << "a silencer record takes no damper";
  EXPECT_EQ(CreateDamper(import, Record(8, "TD 999")), nullptr) << "a code the catalogue lacks";
}

struct FallbackCase {
  int kind;
  const char* code;
  bool generic;
};

// The base is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ImportByCodeFallback : public ImportByCode, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ImportByCodeFallback, WhatTheCatalogueDoesNotFitBecomesAGenericComponent) {
  std::unique_ptr<MvProduct> product(CreateProduct(import, Record(GetParam().kind, GetParam().code)));
  ASSERT_NE(product, nullptr);
  // Compares two booleans, so one test covers both outcomes; the class name is printed on failure
  // to tell what was made instead.
  EXPECT_EQ(MvClassFamily::Cast<VGenericComponent>(product.get()) != nullptr, GetParam().generic)
      << product->GetClassName();
}

// Kind 8 refuses the silencer code and kind 9 the damper code, while kind 7 takes both. "TX 1" is
// in no catalogue entry, so even kind 7 becomes generic.
INSTANTIATE_TEST_SUITE_P(Kinds, ImportByCodeFallback,
                         ::testing::Values(FallbackCase{8, "TS 160", true}, FallbackCase{7, "TS 160", false},
                                           FallbackCase{9, "TD 160", true}, FallbackCase{7, "TD 160", false},
                                           FallbackCase{7, "TX 1", true}, FallbackCase{8, "TD 160", false}));

// The record's x axis is the world's y axis. Joint 0 is (0, -200, 0) from the origin in world
// axes, so (-200, 0, 0) locally, and its direction (0, -1, 0) becomes (-1, 0, 0). Joint 1 lands at
// (200, 0, 0) in the same way.
TEST_F(ImportCreation, AGenericComponentKeepsItsJointsInTheRecordsFrameAndItsTextsCut) {
  Fill(import, R"({"records": [{"kind": 8, "name": "1A",
                   "situation": {"origin": [1000, 2000, 0], "x": [0, 1, 0], "y": [-1, 0, 0]},
                   "joints": [{"shape": "circular", "size": [250], "origin": [1000, 1800, 0], "x": [0, -1, 0]},
                              {"shape": "flatoval", "size": [150, 300], "origin": [1000, 2200, 0], "x": [0, 1, 0],
                               "y": [-1, 0, 0]}]}]})");
  Only().code = std::string(50, 'c');
  Only().description = "Damper";
  std::unique_ptr<MvProduct> product(CreateProduct(import, Only()));
  auto* component = MvClassFamily::Cast<VGenericComponent>(product.get());
  ASSERT_NE(component, nullptr);
  // The 10 characters of the prefix and 38 of the 50 in the code make up the limit of 48.
  EXPECT_EQ(component->productSizeName, "(NO CALC) " + std::string(38, 'c'));
  EXPECT_EQ(component->model, "(NO CALC) Damper");
  EXPECT_EQ(component->maker, "SPECIAL");
  EXPECT_NE(dynamic_cast<const MvStandardDiagram*>(component->diagram.get()), nullptr);
  EXPECT_EQ(Only().jointMap, (std::map<std::int32_t, std::int32_t>{{0, 0}, {1, 1}}));

  // Shared by the component and its clone, so both are held to the same joint values.
  const auto checkJoints = [](VGenericComponent& c) {
    EXPECT_EQ(c.jointData[0].shape, MvStartJoint::kCircular);
    EXPECT_DOUBLE_EQ(c.jointData[0].size1, 250.0);
    EXPECT_TRUE(c.jointData[0].situation.origin.isEqualTo(AcGePoint3d(-200, 0, 0), aerodux::test::Loose(1e-9)));
    EXPECT_TRUE(c.jointData[0].situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0), aerodux::test::Loose(1e-9)));
    EXPECT_EQ(c.jointData[1].shape, MvStartJoint::kFlatOval);
    EXPECT_DOUBLE_EQ(c.jointData[1].size1, 150.0);
    EXPECT_DOUBLE_EQ(c.jointData[1].size2, 300.0);
    EXPECT_TRUE(c.jointData[1].situation.origin.isEqualTo(AcGePoint3d(200, 0, 0), aerodux::test::Loose(1e-9)));
    // Takes the local origin back through the component's situation, so a clone that lost its
    // situation would fail here.
    EXPECT_TRUE(c.GetGlobalJointPosition(1).isEqualTo(AcGePoint3d(1000, 2200, 0), aerodux::test::Loose(1e-9)));
  };
  checkJoints(*component);
  // The joint data has to survive Clone, including the shape and the second size of the flat oval
  // joint.
  std::unique_ptr<MvObject> copy(component->Clone());
  auto* readBack = MvClassFamily::Cast<VGenericComponent>(copy.get());
  ASSERT_NE(readBack, nullptr);
  checkJoints(*readBack);
}

// A plain product with insulation of the record's thicknesses applied.
class ImportedInsulation : public ImportCreation {
 protected:
  // Sets the thicknesses directly on the record and applies them to the product member. A test can
  // therefore give the product insulation of its own before calling this.
  void Apply(double insulation, double lining) {
    Fill(import, R"({"records": [{"kind": 10, "name": "1A"}]})");
    Only().insulationThickness = insulation;
    Only().liningThickness = lining;
    ApplyImportedInsulation(import, Only(), product);
  }
  VTerminal product;
};

// The full label joins "DORO", "50 insulation " and "25 lining ", trailing space included. The
// external layer carries just its own part, whereas the internal layer and text2 carry the whole
// label.
TEST_F(ImportedInsulation, GivesOneSegmentLabelledWithBothThicknesses) {
  Apply(50, 25);
  ASSERT_NE(product.insulation, nullptr);
  // A hard stop, because the reference taken next needs a segment to exist.
  ASSERT_EQ(product.insulation->segments.size(), 1u);
  const MvInsulationSegment& segment = product.insulation->segments[0];
  const std::string t = "DORO50 insulation 25 lining ";
  EXPECT_FALSE(segment.hard);
  ASSERT_EQ(segment.externalLayers.size(), 1u);
  ASSERT_EQ(segment.internalLayers.size(), 1u);
  EXPECT_DOUBLE_EQ(segment.externalLayers[0].thickness, 50.0);
  EXPECT_EQ(segment.externalLayers[0].description, "50 insulation ");
  EXPECT_DOUBLE_EQ(segment.internalLayers[0].thickness, 25.0);
  EXPECT_EQ(segment.internalLayers[0].tagText, "DORO");
  EXPECT_EQ(segment.internalLayers[0].description, t);
  EXPECT_EQ(segment.text2, t);
  EXPECT_EQ(segment.text3, "DORO");
  EXPECT_FALSE(product.insulation->IsPartial());
}

// The product starts with a layer of 10 of its own. The same pointer afterwards shows that the
// insulation was not replaced, and the thickness of 10 that the 50 was not added to it.
TEST_F(ImportedInsulation, PartialInsulationStays) {
  product.insulation = std::make_unique<MvInsulation>();
  MvInsulationSegment own;
  own.AddLayer(10, true, "own");
  product.insulation->AddSegment(own, true);
  const MvInsulation* before = product.insulation.get();
  Apply(50, 25);
  EXPECT_EQ(product.insulation.get(), before);
  EXPECT_DOUBLE_EQ(product.insulation->ExternalThickness(), 10.0);
}

// With nothing to apply, the pointer stays null; no empty insulation object is created.
TEST_F(ImportedInsulation, ZeroThicknessesChangeNothing) {
  Apply(0, 0);
  EXPECT_EQ(product.insulation, nullptr);
}

// Recalls of products standing in the drawing.
class ImportRecall : public ImportCreation {
 protected:
  // Switches recall on for each test built on this fixture, before any record is added.
  ImportRecall() { import.recallExisting = true; }
  std::string Put(MvProduct* product) {
    return MvAcProductInterface::HandleToString(aerodux::test::AppendProduct(db, product).handle());
  }
  // A terminal of the size with one circular joint, at x = 1000.
  static VTerminal* Terminal(const char* size) {
    // The joints are cleared first, so exactly one remains whatever the constructor set up; the
    // joint map check in the first recall test depends on that count.
    auto* terminal = new VTerminal;
    terminal->joints.PurgeAll();
    terminal->joints.Insert(new MvCircJoint);
    terminal->productSizeName = size;
    terminal->systemClass = 6;
    terminal->situation.origin = AcGePoint3d(1000, 0, 0);
    return terminal;
  }
  // Record joint 0 is at x = 5000 and joint 1 at the origin, facing opposite ways. existingJoint
  // picks the one the recalled product's first joint is placed on, so the two choices give clearly
  // different positions.
  MvImportRecord& Add(const std::string& handle, const char* className, const char* code, int existingJoint = 0) {
    Fill(import, R"({"records": [{"kind": 10, "name": "r", "flow": 30, "joints": [
                       {"shape": "circular", "size": [200], "origin": [5000, 0, 0], "x": [1, 0, 0]},
                       {"shape": "circular", "size": [200], "origin": [0, 0, 0], "x": [-1, 0, 0]}]}]})");
    MvImportRecord& record = *import.records.back();
    record.existingHandle = handle;
    record.existingClassName = className;
    record.code = code;
    record.existingJoint = existingJoint;
    return record;
  }
};

// The class name and the size differ from the product's in case alone, and of "X & dN200" it is
// the part after the ampersand that has to agree. The recalled terminal moves from x = 1000 to the
// record's joint at 5000 and takes the record's flow of 30, while its system class, 6, goes the
// other way, into the record.
TEST_F(ImportRecall, ClassAndSizeAgreeingIgnoringCaseRecallTheProduct) {
  const std::string handle = Put(Terminal("Dn200"));
  MvImportRecord& record = Add(handle, "vterminal", "X & dN200");
  std::unique_ptr<MvProduct> product(CreateProduct(import, record));
  ASSERT_NE(product, nullptr);
  EXPECT_DOUBLE_EQ(product->flow, 30.0);
  EXPECT_DOUBLE_EQ(product->designFlow, 30.0);
  EXPECT_TRUE(product->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(5000, 0, 0)));
  EXPECT_EQ(record.systemClass, 6);
  EXPECT_FALSE(record.recalledEntity.isNull());
  EXPECT_EQ(record.jointMap, (std::map<std::int32_t, std::int32_t>{{0, 0}})) << "the product's one joint is taken";

  // This record agrees in class and size, so the earlier recall is the one thing that can refuse
  // it.
  MvImportRecord& second = Add(handle, "VTerminal", "Dn200");
  EXPECT_EQ(RecallExistingProduct(import, second), nullptr) << "an entity is recalled once";
}

// Each call spoils one condition and keeps the others right: the class, the size, the record
// joint, then the handle. As none succeeds, the rule that an entity is recalled once does not hide
// a result.
TEST_F(ImportRecall, AnotherClassOrSizeIsNotRecalled) {
  const std::string handle = Put(Terminal("Dn200"));
  EXPECT_EQ(RecallExistingProduct(import, Add(handle, "VCircStraight", "Dn200")), nullptr);
  EXPECT_EQ(RecallExistingProduct(import, Add(handle, "VTerminal", "Dn250")), nullptr);
  EXPECT_EQ(RecallExistingProduct(import, Add(handle, "VTerminal", "Dn200", 7)), nullptr) << "no such record joint";
  EXPECT_EQ(RecallExistingProduct(import, Add("FFFF", "VTerminal", "Dn200")), nullptr) << "no such entity";
}

// A failed recall is not the end: creation goes on as for a record without a handle, and the empty
// code leads to a generic terminal. The recalled entity must stay null, since the product is new.
TEST_F(ImportRecall, ARecordWhoseProductIsNotRecalledGetsANewOne) {
  const std::string handle = Put(Terminal("Dn200"));
  Fill(import, R"({"records": [{"kind": 10, "name": "r", "existingHandle": ")" + handle +
                   R"(", "existingClassName": "VCircStraight", "joints": [{"shape": "circular", "size": [200]}]}]})");
  std::unique_ptr<MvProduct> product(CreateProduct(import, Only()));
  EXPECT_NE(MvClassFamily::Cast<VGenericTerminal>(product.get()), nullptr);
  EXPECT_TRUE(Only().recalledEntity.isNull());
}

// The code "whatever" fits no size, yet the class name alone is enough here. With existingJoint 1,
// product joint 0 goes to record joint 1 at the origin. The straight is 5000 long, so its joint 1
// reaches record joint 0 at x = 5000, which gives the crossed map {0, 1}, {1, 0}.
TEST_F(ImportRecall, ARectangularStraightOfItsOwnSectionIsRecalledOnItsClassAndJointsMapToTheNearest) {
  auto* straight = new VRectStraight(200, 300, 5000);
  const std::string handle = Put(straight);
  MvImportRecord& record = Add(handle, "vrectstraight", "whatever", 1);
  std::unique_ptr<MvProduct> product(CreateProduct(import, record));
  ASSERT_NE(product, nullptr);
  EXPECT_TRUE(product->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_EQ(record.jointMap, (std::map<std::int32_t, std::int32_t>{{0, 1}, {1, 0}}));
}

// Ignoring the code does not loosen the class check: a different class name still gives null.
TEST_F(ImportRecall, ARectangularStraightOfAnotherClassNameIsNotRecalled) {
  const std::string handle = Put(new VRectStraight(200, 300, 5000));
  EXPECT_EQ(RecallExistingProduct(import, Add(handle, "VCircStraight", "whatever")), nullptr);
}

}  // namespace
