// Product creation through the selector: the duct path over a catalogue built in memory,
// the pipe path over a pipe series in the store, and the special bends.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "CatalogueTestProducts.h"
#include "catalogue/MvMeasureMap.h"
#include "selector/MvSelector.h"
#include "dataproduct/MvTubeSettings.h"
#include "joint/VPipeEnd.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvGlobalPipeSerieState.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"
#include "win/WinMessageBox.h"

namespace {

using Product = std::unique_ptr<MvProduct>;
using Measures = std::map<std::string, double>;

// Shared ground for the duct and the pipe tests. The selector keeps pointers to the base fixture's
// catalogue and to the settings here, so both must outlive it: base members are built first, and
// members are destroyed in reverse order of declaration, the selector before the settings.
class SelectorCreation : public CatalogueProductTest {
 protected:
  void SetUp() override {
    CatalogueProductTest::SetUp();
    // The names stand in the order of the numbers that AddSizes gives with each code: {"P-160",
    // {160, 3000}} is diameter1 160 and length 3000. A test that needs other measures for a class
    // overwrites its entry before the first request.
    builder.classMeasures["TestCatProduct"] = {{"diameter1", true}, {"length", false}};
    builder.classMeasures["TestCatBend"] = {{"diameter1", true}, {"angle", false}, {"length", false}};
    // The settings must know the system by the name the selector is given. Products made on the
    // duct path then carry "KX1" as their system name.
    settings.CreateVentilationSystem("KX1", MvDef::eSupply);
    selector.SetProjectSettingsForSelection(&settings);
    selector.SetSystem("KX1");
  }

  // One-measure request on which only the diameter is compulsory. An empty range, code or model
  // leaves that choice to the selector. The returned raw pointer belongs to the caller, and
  // Product takes it over at once.
  Product Request(double diameter, std::string range = "", std::string productCode = "", std::string model = "") {
    return Product(selector.NewProduct(TestCatProduct::Desc(), "diameter1", diameter, std::move(range), "",
                                       std::move(productCode), std::move(model), true));
  }

  MvProjectSettings settings;
  // Must stay below the settings, whose address SetUp hands to it.
  MvSelector selector{&builder};
};

// Straights of the default range in diameters 160 and 200.
class DuctCreation : public SelectorCreation {
 protected:
  void SetUp() override {
    SelectorCreation::SetUp();
    // Model "P" in range "Vexa" with joint group "MaMa". The two sizes leave gaps below, between
    // and above them, which the requests of 100, 170 and 250 probe.
    AddSizes("P", "TestCatProduct", "Vexa", "MaMa", {{"P-160", {160, 3000}}, {"P-200", {200, 3000}}});
  }
};

TEST_F(DuctCreation, EmptyRangeUsesTheDefaultAndSizesGoToTheNextLargerOrTheLargest) {
  const struct {
    double requested;
    // Traced: 170 lies between the sizes and goes up to 200; 250 exceeds both and stays at the
    // largest, 200; 100 goes up to 160, the smallest; 160 and 200 match exactly.
    const char* code;
  } cases[] = {{160, "P-160"}, {170, "P-200"}, {200, "P-200"}, {250, "P-200"}, {100, "P-160"}};
  // One selector serves all rounds, so a request must not be swayed by what the previous one left
  // behind: 100 still gives P-160 after 250 gave P-200.
  for (const auto& c : cases) {
    const Product product = Request(c.requested);
    ASSERT_NE(product, nullptr) << c.requested;
    EXPECT_EQ(product->productSizeName, c.code) << c.requested;
    EXPECT_EQ(product->model, "P");
    EXPECT_EQ(product->systemName, "KX1");
    // The request named no range; the selector resolves it to the default and remembers that as
    // its current one.
    EXPECT_EQ(selector.GetCurrent(), "Vexa");
    // A product picked by size keeps no chosen model in its extended data.
    std::string stored;
    // The text starts empty, so the check holds whether the entry is absent or blank. The composed
    // US product below is the contrast: it does store its model there.
    product->GetExtendedDataValue("AERODUX", "SEL_MODEL", stored);
    EXPECT_TRUE(stored.empty());
  }
  // Without measures the class is made unsized.
  const Product bare(selector.NewProduct(TestCatProduct::Desc(), "", "", "", ""));
  // The overload without any measure skips the choice of a size, so the diameter stays 0 instead
  // of going up to 160.
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetData("diameter1"), 0);
}

TEST_F(DuctCreation, ThePipingRangeGivesTheLastOneSizeRequestWhateverTheMeasures) {
  // This overload takes a bare size without a measure name, and that size is what the selector
  // remembers. It must run before the switch to "Piping", which has no other source for the 160
  // expected below.
  const Product first(selector.NewProduct(TestCatProduct::Desc(), 160.0, "", "", "", ""));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->productSizeName, "P-160");
  selector.SetCurrent("Piping");
  // The 200 asked for here would give P-200 if the measures counted. P-160 shows that the
  // remembered 160 was used, and the current range has moved from "Piping" back to "Vexa".
  const Product product = Request(200);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->productSizeName, "P-160");
  EXPECT_EQ(selector.GetCurrent(), "Vexa");
}

TEST_F(DuctCreation, RepeatedMeasureNamesKeepTheFirstValueAndTheMeasureMapChangesInPlace) {
  // 160 comes first and gives P-160; had the later 200 replaced it, the code would be P-200. The
  // next call reverses the values and puts another measure between them, so the repeat need not be
  // adjacent.
  const Product two(selector.NewProduct(TestCatProduct::Desc(), "diameter1", 160, "diameter1", 200, "", "", "", ""));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->productSizeName, "P-160");
  const Product three(selector.NewProduct(TestCatProduct::Desc(), "diameter1", 200, "length", 3000, "diameter1", 160,
                                          "", "", "", ""));
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->productSizeName, "P-200");
  // The same rule for the map overload: the first value, 170, goes up to P-200, whereas 160 would
  // have matched P-160 exactly.
  MvMeasureMap request;
  request.Add("diameter1", 170);
  request.Add("diameter1", 160);
  const Product mapped(selector.NewProduct(TestCatProduct::Desc(), request, "", "", "", ""));
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(mapped->productSizeName, "P-200");
}

TEST_F(DuctCreation, ARequestTheIndexDoesNotCoverIsMadeToTheMeasures) {
  // No sizes are added for this class, so there is nothing to go up to: the diameter stays exactly
  // 125 and only the default range is filled in.
  builder.classMeasures["TestCatBend"] = {{"diameter1", true}};
  const Product product(selector.NewProduct(TestCatBend::Desc(), "diameter1", 125, "", "", "", "", true));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->IsA()->GetName(), "TestCatBend");
  EXPECT_EQ(product->GetData("diameter1"), 125);
  EXPECT_EQ(product->setName, "Vexa");
}

TEST_F(DuctCreation, AModelOverridesTheRangeAndJointGroupOfTheProductCode) {
  // Same diameters as "P" but another range and joint group, so the code of the result tells which
  // of the two was searched.
  AddSizes("Q", "TestCatProduct", "Other", "FeFe", {{"Q-160", {160, 1000}}, {"Q-200", {200, 1000}}});
  // The product code only points to where to search; the size still comes from the measure. Code
  // Q-160 leads to range "Other", where 170 goes up to Q-200.
  const Product byCode = Request(170, "", "Q-160");
  ASSERT_NE(byCode, nullptr);
  EXPECT_EQ(byCode->productSizeName, "Q-200");
  EXPECT_EQ(selector.GetCurrent(), "Other");
  // The code still points to "Other", but model "P" belongs to "Vexa" and "MaMa", and those win:
  // 170 gives P-200.
  const Product byModel = Request(170, "", "Q-160", "P");
  ASSERT_NE(byModel, nullptr);
  EXPECT_EQ(byModel->productSizeName, "P-200");
  EXPECT_EQ(selector.GetCurrent(), "Vexa");
}

TEST_F(DuctCreation, ASetTheClassIsNotOfferedInFallsBackToTheDefaultElseTheLastListedRange) {
  // This model names the set "Gone", in which the class is not offered, so the selector has to
  // choose another range. "Other" also holds a 200, which makes the code of the result show the
  // choice.
  AddRecord("GONE", "TestCatProduct", "Gone", 0, "MaMa");
  AddSizes("Q", "TestCatProduct", "Other", "MaMa", {{"Q-200", {200, 1000}}});
  const Product toDefault = Request(200, "", "", "GONE");
  ASSERT_NE(toDefault, nullptr);
  EXPECT_EQ(toDefault->productSizeName, "P-200");
  EXPECT_EQ(selector.GetCurrent(), "Vexa");

  // Clearing the list takes the default away. "Other" and "Third" are then listed in that order
  // and both hold a 200, so only their position decides: the last one gives T-200.
  builder.prioritySets.clear();
  ListRange("TestCatProduct", "Other");
  ListRange("TestCatProduct", "Third");
  AddSizes("T", "TestCatProduct", "Third", "MaMa", {{"T-200", {200, 1000}}});
  const Product toLast = Request(200, "", "", "GONE");
  ASSERT_NE(toLast, nullptr);
  EXPECT_EQ(toLast->productSizeName, "T-200");
  EXPECT_EQ(selector.GetCurrent(), "Third");
}

TEST_F(DuctCreation, AConfiguredClassIsMadeToMeasureWithoutTheIndex) {
  // Marking the class as configured sends the request past the index. The length 1234 is therefore
  // kept as asked, the model comes from the record "CB", and no joint group is found for the class
  // afterwards.
  builder.configClasses.insert("TestCatBend");
  AddRecord("CB", "TestCatBend", "Vexa", 1);
  const Product product(selector.NewProduct(TestCatBend::Desc(), "length", 1234, "", "", "", "", true));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->model, "CB");
  EXPECT_EQ(product->GetData("length"), 1234);
  EXPECT_EQ(selector.getSelectorJointGroup("Vexa", "TestCatBend", ""), nullptr);
}

TEST_F(DuctCreation, NoClassOrNoCatalogueGivesNull) {
  // A missing class or a missing catalogue ends in a null product, so callers must test the result
  // before they use it.
  EXPECT_EQ(selector.NewProduct(nullptr, "diameter1", 160, "", "", "", "", true), nullptr);
  MvSelector bare(nullptr);
  EXPECT_EQ(bare.NewProduct(TestCatProduct::Desc(), "diameter1", 160, "", "", "", "", true), nullptr);
}

// A catalogue bend of the diameter and angle comes back as the catalogue made it; else the
// nearest one becomes a special bend that holds the requested angle in radians.
TEST_F(DuctCreation, ABendOfAnAngleTheCatalogueLacksBecomesASpecialBend) {
  // The straights matter to a bend request too: for 165 the diameter held is 200, as in SR-200,
  // even at 15 degrees, where the catalogue has a bend of 160 only.
  builder.classMeasures["VCircStraight"] = {{"diameter", true}, {"length", false}};
  builder.classMeasures["VCircBend"] = {{"diameter1", true}, {"angle", false}};
  AddSizes("SR", "VCircStraight", "Vexa", "MaMa", {{"SR-160", {160, 3000}}, {"SR-200", {200, 3000}}});
  AddSizes("BU", "VCircBend", "Vexa", "MaMa",
           {{"BU-160-15", {160, 15}}, {"BU-160-30", {160, 30}}, {"BU-160-45", {160, 45}}, {"BU-160-60", {160, 60}},
            {"BU-160-90", {160, 90}}, {"BU-200-45", {200, 45}}});
  // Traced: 165 at 45 degrees goes up to 200, and BU-200-45 exists, so the catalogue's bend is
  // returned. 165 at 37 degrees also goes up to 200, but no bend has that angle, so a special one
  // is named "SpecBend 200 37".
  const struct {
    double diameter, angle;
    const char* code;  // the catalogue's size, or null for a special bend
    const char* specialCode;
    double held;  // the diameter the bend holds
  } cases[] = {
      {160, 37, nullptr, "SpecBend 160 37", 160},
      {165, 37, nullptr, "SpecBend 200 37", 200},
      {165, 15, nullptr, "SpecBend 200 15", 200},  // the nearest bend is one of 160
      {165, 45, "BU-200-45", nullptr, 200},
      {160, 90, "BU-160-90", nullptr, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatNumber(c.diameter, 0) + " " + FormatNumber(c.angle, 0));
    const Product bend(selector.NewCircBend(c.diameter, c.angle, ""));
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->IsA()->GetName(), "VCircBend");
    // The catalogue and the request give degrees, the product holds radians: 37 becomes about
    // 0.6458. This applies to catalogue bends and special bends alike.
    EXPECT_DOUBLE_EQ(bend->GetData("angle"), c.angle * std::numbers::pi / 180);
    EXPECT_EQ(bend->GetData("diameter1"), c.held);
    EXPECT_EQ(bend->setName, "Vexa");
    if (c.code != nullptr) {
      // The same code made directly by the catalogue is the reference. Comparing the whole measure
      // maps catches a change to any measure, not just to the diameter and the angle.
      const Product catalogue(builder.NewProduct(c.code, "KX1", true));
      ASSERT_NE(catalogue, nullptr);
      Measures made, expected;
      bend->GetData(made);
      catalogue->GetData(expected);
      EXPECT_EQ(made, expected);
      EXPECT_EQ(bend->productSizeName, c.code);
      EXPECT_EQ(bend->maker, catalogue->maker);
      EXPECT_EQ(bend->model, catalogue->model);
    } else {
      EXPECT_EQ(bend->maker, "SPECIAL");
      EXPECT_EQ(bend->model, "SpecBend");
      EXPECT_EQ(bend->productSizeName, c.specialCode);
    }
  }
}

// The US installation composes a product code from the model's prefix and the inner
// diameters when the index offers no code: the catalogue's size of that code, else a
// product of the code family the model begins with. Standard sizes 40, 50 and 56 lie below
// the default series' tee maximum.
class UsComposition : public DuctCreation {
 protected:
  // The straights here supply the standard sizes. The three "AX" records carry the text that a
  // composed code begins with, and only "AXT" gets an item, so one request finds its code and
  // another does not.
  void SetUp() override {
    DuctCreation::SetUp();
    builder.classMeasures["VCircStraight"] = {{"diameter", true}, {"length", false}};
    AddRecord("SR", "VCircStraight", "Vexa", 1);
    for (double size : {40, 50, 56}) builder.AddItem("SR", "SR-" + FormatNumber(size, 0), {size, 3000}, "");
    // Products without sizes of their own, so that the index has nothing under them.
    AddRecord("AXT- 50", "TestCatProduct", "Vexa", 0, "MaMa");
    AddRecord("AXB", "TestCatProduct", "Vexa", 0, "MaMa");
    AddRecord("AXT", "TestCatProduct", "Vexa", 0, "MaMa");
    // Filed under "AXT", not under "AXT- 50": the product found by the composed code therefore
    // reports the model "AXT", although the request named the longer text.
    builder.AddItem("AXT", "AXT-50-40", {50, 700}, "");
  }
  // Inner diameters 50 and 40 are appended to the prefix, so "AXT- 50" leads to "AXT-50-40".
  Product Compose(const std::string& model) {
    return Product(selector.NewProduct(TestCatProduct::Desc(), "diameter1", 50, "diameter3", 40, "", "", "", model));
  }
};

TEST(UsCompositionInCountry, RunsInTheUs) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunInCountry("UsComposition", "US", &output)) << output;
}

// The DISABLED_ prefix makes gtest skip this test in an ordinary run; the test above runs it with
// the country set. The first assertion stops it under any other country, where nothing would be
// composed.
TEST_F(UsComposition, DISABLED_US) {
  ASSERT_EQ(MvRegUnits::GetCountryName(), "US");
  // "- " after three characters: those three are the prefix, and the catalogue holds
  // the composed code.
  const Product sized = Compose("AXT- 50");
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(sized->productSizeName, "AXT-50-40");
  EXPECT_EQ(sized->model, "AXT");
  EXPECT_EQ(sized->setName, "Vexa");
  std::string stored;
  sized->GetExtendedDataValue("AERODUX", "SEL_MODEL", stored);
  EXPECT_EQ(stored, "AXT");
  // Without "- " the model is the prefix whole; the catalogue lacks "AXB-50-40", so the
  // boot tee family builds it.
  const Product family = Compose("AXB");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->IsA()->GetName(), "VCircTee");
  EXPECT_EQ(family->model, "AXB");
  EXPECT_EQ(family->setName, "Vexa");
  // A model that is no code family and no catalogue code leaves the index's choice.
  const Product fallback = Compose("P");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->productSizeName, "P-160");
}

TEST(ModelPrefix, IsTheTextBeforeTheFirstDashAndBlankElseTheWholeText) {
  // The dash and the blank are sought as a pair: in "AX-T- 1" the first dash has no blank after it
  // and stays in the prefix.
  EXPECT_EQ(ModelPrefix("AXT- 100"), "AXT");
  EXPECT_EQ(ModelPrefix("AXST"), "AXST");
  EXPECT_EQ(ModelPrefix("AX-T- 1"), "AX-T");
  EXPECT_EQ(ModelPrefix(""), "");
}

// A cold-water system over the series "Copper" of nominal sizes 15, 22 and 28, with the
// user's answers to the size question recorded.
class PipeCreation : public SelectorCreation {
 protected:
  void SetUp() override {
    SelectorCreation::SetUp();
    MvPipeSerie copper;
    copper.Name = "Copper";
    for (const char* size : {"15", "22", "28"}) copper.Data.push_back(Item("Copper", size, "P:Unknown"));
    // Only the size 22 gets a known material and a roughness. 15 and 28 keep "P:Unknown", which
    // lets the tests compare both cases within one series.
    copper.Data[1].Material = "Copper";
    copper.Data[1].Ytrahet = "0.0015";
    MvPipeSerie empty;
    empty.Name = "Empty";
    Store().Name = "Settings";  // read: no file is asked for
    Store().Data = {copper, empty};
    MvContextSystem water;
    water.SetSystemName("KV1");
    water.SetDiscipline("Coldwater");
    water.SetSystemType("Supply");
    water.SetPipeSerie("Copper");
    settings.AddSystem(water);
    // Replaces "KX1" as the selector's system. Its cold-water discipline and its series are what
    // turn the same NewProduct calls to the pipe path.
    selector.SetSystem("KV1");
    // The hook stands in for the message box: it records the text and the type and returns the
    // prepared answer. It captures this fixture, so it must be removed before the fixture is
    // destroyed.
    previousHook = win::SetMessageBoxHook([this](const std::wstring& text, const std::wstring&, UINT type) {
      questions.push_back(ToNarrowString(text));
      types.push_back(type);
      return answer;
    });
  }
  // The hook, the series store and the series name are shared by the whole process. They are put
  // back here so that the next test does not meet this one's pipes or answers.
  void TearDown() override {
    win::SetMessageBoxHook(previousHook);
    Store() = MvPipeSeries();
    ResetPipeSerieName();
    SelectorCreation::TearDown();
  }
  static MvPipeSeries& Store() { return MvTubeSettings::Instance().pipeSeries; }
  // Nominal and outer dimension carry the same text, so a request of 22 means the same item by
  // either of them.
  static MvPipeItem Item(const char* serie, const char* size, const char* material) {
    MvPipeItem item;
    item.SeriesName = serie;
    item.NominalDimension = size;
    item.OuterDiameter = size;
    item.Discipline = "Piping";
    item.Material = material;
    return item;
  }
  // The measures are taken by reference because the selector writes into them: the diameter taken,
  // a default diameter or an angle in radians can be read there after the call.
  Product Pipe(Measures& measures, const std::string& productCode) {
    return Product(selector.NewProduct(TestCatProduct::Desc(), measures, "", "", productCode, "", true));
  }

  // Read when the question is asked, not when the hook is set, so a test may change it between
  // requests.
  int answer = IDOK;
  std::vector<std::string> questions;
  std::vector<UINT> types;
  win::MessageBoxHook previousHook;
};

TEST_F(PipeCreation, AnExistingSizeIsTakenWithoutAQuestion) {
  Measures measures{{"diameter", 22}};
  // The measure decides, not the code: 22 is in the series, so code "15" plays no part and there
  // is nothing to ask.
  const Product pipe = Pipe(measures, "15");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(pipe->productSizeName, "22");
  EXPECT_EQ(pipe->model, "Copper");
  EXPECT_EQ(pipe->systemName, "KV1");
  EXPECT_EQ(pipe->systemClass, MvDef::eSupply);
  EXPECT_EQ(pipe->roughness, 0.0015);
  EXPECT_EQ(pipe->material, 6);  // "Copper"
  EXPECT_TRUE(questions.empty());
  // A material that is no country material leaves the product's own.
  Measures largest{{"diameter", 28}};
  const Product unknown = Pipe(largest, "15");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->material, 0);
  EXPECT_EQ(unknown->roughness, 0.0);
}

TEST_F(PipeCreation, AMissingSizeAsksWhetherToTakeTheNextLargerOne) {
  const struct {
    double requested;
    int answer;
    double taken;
    const char* question;
  } cases[] = {
      {20, IDOK, 22, "Requested size don't exist. (15)->(22)"},
      {20, IDCANCEL, 15, "Requested size don't exist. (15)->(22)"},
      {40, IDOK, 28, "Requested size don't exist. (15)->(28)"},
      {40, IDCANCEL, 15, "Requested size don't exist. (15)->(28)"},
  };
  for (const auto& c : cases) {
    questions.clear();
    types.clear();
    answer = c.answer;
    // Made anew for each case, since the call overwrites the diameter: after OK the requested 20
    // reads 22.
    Measures measures{{"diameter", c.requested}};
    const Product pipe = Pipe(measures, "15");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(measures.at("diameter"), c.taken) << c.requested << " " << c.answer;
    EXPECT_EQ(pipe->productSizeName, FormatNumber(c.taken, 0));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], c.question);
    EXPECT_EQ(types[0], MB_OKCANCEL | MB_SYSTEMMODAL);
  }
}

TEST_F(PipeCreation, SilentOrWithoutProductCodeTheNextLargerSizeIsTakenUnasked) {
  // Cancel is set on purpose: an answer that was used would keep 15 for the request with code
  // "15", so getting 22 shows that no answer was sought.
  answer = IDCANCEL;
  Measures noCode{{"diameter", 20}};
  const Product unasked = Pipe(noCode, "");
  ASSERT_NE(unasked, nullptr);
  EXPECT_EQ(unasked->productSizeName, "22");
  selector.setSilentFlag(true);
  Measures silent{{"diameter", 20}};
  const Product quiet = Pipe(silent, "15");
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(quiet->productSizeName, "22");
  EXPECT_TRUE(questions.empty());
}

TEST_F(PipeCreation, AReducerIsNamedLargerSizeFirst) {
  // Both orders of the same pair must give one name, since the series knows the reducer only as
  // "28-22".
  for (const auto& [first, second] : {std::pair{22.0, 28.0}, std::pair{28.0, 22.0}}) {
    const Product reducer(selector.NewProduct(MvObjectClass::Get("VCircReducer"), "diameter1", first, "diameter2",
                                              second, "", "", "", ""));
    ASSERT_NE(reducer, nullptr);
    EXPECT_EQ(reducer->productSizeName, "28-22") << first;
  }
}

TEST_F(PipeCreation, TheAnglesTurnIntoRadiansAndTheLastOneSizeIsTheDefaultDiameter) {
  // This bare size is remembered by the selector. The next request has an angle but no diameter
  // and takes 28 from here, so the order of the two calls matters.
  const Product sized(selector.NewProduct(TestCatProduct::Desc(), 28.0, "", "", "", ""));
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(sized->productSizeName, "28");
  Measures measures{{"angle", 90}};
  const Product pipe = Pipe(measures, "");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(measures.at("diameter"), 28);
  EXPECT_DOUBLE_EQ(measures.at("angle"), 1.5707963267948966);
  EXPECT_DOUBLE_EQ(pipe->GetData("angle"), 1.5707963267948966);
}

TEST_F(PipeCreation, AnEmptySeriesGivesTheClassMadeProductWithPipeEnds) {
  // The series exists but has no items, so there is no size to match or to offer. The class is
  // made with the requested 22 unchanged, without a size name and with pipe ends as its joints.
  settings.GetSystem("KV1")->SetPipeSerie("Empty");
  Measures measures{{"diameter1", 22}};
  const Product pipe = Pipe(measures, "15");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(pipe->IsA()->GetName(), "TestCatProduct");
  EXPECT_TRUE(pipe->productSizeName.empty());
  EXPECT_EQ(pipe->GetData("diameter1"), 22);
  for (const auto& [index, joint] : pipe->joints.GetEntries()) EXPECT_NE(VPipeEnd::Cast(joint), nullptr) << index;
  EXPECT_TRUE(questions.empty());
}

TEST_F(PipeCreation, ASystemWhoseSeriesIsMissingBorrowsTheSeriesOfItsDiscipline) {
  MvContextSystem other;
  other.SetSystemName("KV2");
  other.SetDiscipline("Coldwater");
  // Written in lower case, while the store has "Copper": the series is still found. The borrowing
  // system then holds the name as its neighbour spells it.
  other.SetPipeSerie("copper");
  settings.AddSystem(other);
  settings.GetSystem("KV1")->SetPipeSerie("Lost");
  Measures measures{{"diameter", 28}};
  const Product pipe = Pipe(measures, "");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(pipe->productSizeName, "28");
  EXPECT_EQ(settings.GetSystem("KV1")->pipeSerie, "copper");
}

// A global pipe series serves every system, with or without settings: only its items
// of the global series name count.
TEST_F(PipeCreation, AGlobalSeriesServesOnlyItsOwnItems) {
  // The cache outlives the test, so its content is copied first and put back at the end. The
  // series name set below is reset by TearDown.
  MvPipeSerie& global = GlobalPipeSerieState().cache;
  const MvPipeSerie saved = global;
  global.Name = settings.pipeSeriesPath = "global.xml";
  // The request is 22. Over all items the next larger size would be the copper 25; only "Steel"
  // counts, so 32 is taken, even though the call names "Copper".
  global.Data = {Item("Steel", "20", "Steel"), Item("Copper", "25", "Copper"), Item("Steel", "32", "Steel")};
  SetPipeSerieName("Steel");
  // The cast gives both entries the same type, without which the list's element type could not be
  // deduced.
  for (MvProjectSettings* used : {&settings, static_cast<MvProjectSettings*>(nullptr)}) {
    selector.SetProjectSettingsForSelection(used);
    std::unique_ptr<MvDisciplineBase> water(MvDisciplineBase::GetDiscipline("Coldwater", "Supply"));
    Measures measures{{"diameter", 22}};
    const Product pipe(NewPipeProduct(water.get(), &builder, TestCatProduct::Desc(), measures, "", "", "", "Copper",
                                      used, true, false));
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->productSizeName, "32");
    EXPECT_EQ(pipe->model, "Steel");
  }
  global = saved;
}

TEST_F(PipeCreation, WithoutSettingsNoSeriesIsFoundByName) {
  selector.SetProjectSettingsForSelection(nullptr);
  Measures measures{{"diameter", 22}};
  std::unique_ptr<MvDisciplineBase> water(MvDisciplineBase::GetDiscipline("Coldwater", "Supply"));
  ASSERT_NE(water, nullptr);
  // The two calls differ only in the settings argument. Without settings the name "Copper" leads
  // to no series and the result is null; with them the same request finds 22.
  EXPECT_EQ(NewPipeProduct(water.get(), &builder, TestCatProduct::Desc(), measures, "", "", "15", "Copper", nullptr,
                           true, false),
            nullptr);
  const Product named(NewPipeProduct(water.get(), &builder, TestCatProduct::Desc(), measures, "", "", "15", "Copper",
                                     &settings, true, false));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->productSizeName, "22");
}

}  // namespace
