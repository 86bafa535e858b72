// The import of product-selection projects, as a table of small projects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/exchange/PxProjectImport.h"
#include "calc/MvStandardDiagram.h"
#include "joint/VCircFemale.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/terminal/VTerminal.h"

namespace {

// One element of a project; every member is raw JSON text.
struct Element {
  // The quotes belong to the value, so a test can put a number, an object or an empty text in
  // place of the name, as the numeric class row further down does with 42.
  std::string className = "\"VCircFlowPoint\"";
  // Value is a text although it holds a measure: the importer reads the number out of the text and
  // refuses a plain JSON number here.
  std::string dimensions = R"([{"Name":"diameter","Value":"125"}])";
  std::string setupId = "0";
  std::string productName = "\"KFP\"";
  std::string article = "\"KFP-125\"";
  std::string optional;  // further members of the configuration, each ended by a comma
  std::string systemTypeId = "1";
  // With category 28 the importer passes VentilationData over, which is why the empty object below
  // is accepted. A test that wants curves has to change both members, because category 3 with the
  // empty object is refused.
  std::string categoryId = "28";
  std::string ventilation = "{}";
  std::string position = R"({"X":100,"Y":200,"Z":2500})";
  // Direction gives the product's x axis, and Normal x Direction its y axis: (0,0,1) x (1,0,0) is
  // (0,1,0). The two must be neither zero nor parallel, or the element is refused.
  std::string direction = R"({"X":1,"Y":0,"Z":0})";
  std::string normal = R"({"X":0,"Y":0,"Z":1})";
  std::string airFlow = "42.5";

  // Joins the members as they stand, without quoting or escaping, so broken values reach the
  // importer unchanged. The optional members come after a comma and right before SystemTypeId, so
  // an empty text and a list ending in a comma both leave well-formed JSON.
  std::string Json() const {
    return R"({"ProductConfigDto":{"Extras":{"VentilationData":)" + ventilation +
           R"(},"AeroduxClassName":)" + className + R"(,"AeroduxDimensions":)" + dimensions +
           R"(,"WorkingSetupId":)" + setupId + R"(,"ProductName":)" + productName + R"(,"ArticleName":)" + article +
           "," + optional + R"("SystemTypeId":)" + systemTypeId + R"(,"CatalogCategoryId":)" + categoryId +
           R"(},"Position":)" + position + R"(,"Direction":)" + direction + R"(,"Normal":)" + normal +
           R"(,"AirFlow":)" + airFlow + R"(,"TotalPressureDrop":31})";
  }
};

// The elements keep their order, and their place in the array is the index a refusal names: the
// first is "Product [0]".
std::string Project(std::initializer_list<Element> elements) {
  std::string json = "[";
  // A length of 1 means only the opening bracket is there, so the comma comes before the second
  // and later elements and never before the first.
  for (const Element& element : elements) json += (json.size() > 1 ? "," : "") + element.Json();
  return json + "]";
}

// Each test gets its own fixture and so starts with an empty table. Several imports within one
// test add to the same table.
class PxProjectImport : public ::testing::Test {
 protected:
  // googletest runs this once per suite, and the parameterized suite derived from this fixture
  // inherits it, so the call is repeated when both suites run in one process.
  static void SetUpTestSuite() { MvBuildAllClasses(); }

  // The only product the project gives; null (and a failure) for another count.
  MvProduct* Only(const std::string& json) {
    // The count is that of this call and not the table's total: a second import into the same
    // table gives 1 again.
    const int count = ImportPxProject(json, table);
    EXPECT_EQ(count, 1);
    // The last id is the new product's only when something was added. After a failed import it
    // would still name the product of an earlier call, hence the test of the count.
    return count == 1 ? table.GetProduct(table.GetLastId()) : nullptr;
  }
  MvProduct* Only(const Element& element) { return Only(Project({element})); }
  // Gives null when the product's diagram is of another kind, so the tests assert the result
  // before they look into it. The product keeps the diagram; the pointer is only borrowed.
  static const MvStandardDiagram* Diagram(MvProduct* product) {
    return dynamic_cast<const MvStandardDiagram*>(product->diagram.get());
  }

  MvProductTable table;
};

TEST_F(PxProjectImport, AnElementBecomesAPlacedProductWithItsFlowsAndNames) {
  MvProduct* product = Only(Element());
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetClassName(), "VCircFlowPoint");
  EXPECT_EQ(product->GetData("diameter"), 125.0);
  EXPECT_EQ(product->situation.origin, AcGePoint3d(100, 200, 2500));
  EXPECT_EQ(product->situation.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(product->situation.yAxis, AcGeVector3d(0, 1, 0));  // Normal x Direction
  // The single AirFlow of the element fills both the flow and the design flow.
  EXPECT_EQ(product->flow, 42.5);
  EXPECT_EQ(product->designFlow, 42.5);
  EXPECT_EQ(product->totalPressureDrop, 31.0);
  EXPECT_EQ(product->maker, "MERVIK");
  EXPECT_EQ(product->model, "KFP");
  EXPECT_EQ(product->productSizeName, "KFP-125");
  // The element's SystemTypeId is 1 and the class is 0: the product counts system classes from 0.
  EXPECT_EQ(product->systemClass, 0);
  // The product has a standard diagram even though category 28 reads no curves; it is merely
  // empty.
  ASSERT_NE(Diagram(product), nullptr);
  EXPECT_TRUE(Diagram(product)->GetCurves().empty());
}

// setupId and optional are raw JSON as in Element, while article is the bare text that the test
// puts into quotes. model and sizeName are the names expected on the product.
struct NameCase {
  std::string setupId;
  std::string optional;
  std::string article;
  std::string model;
  std::string sizeName;
};

class PxProjectNames : public PxProjectImport, public ::testing::WithParamInterface<NameCase> {};

// The model is built from the product name, then the box named in the article, then the setup. So
// KFP with article VT+PL-160 and setup 2 becomes "KFP + PL box - 2Way", while the size name is the
// article with blanks around its plus sign.
TEST_P(PxProjectNames, ModelNameAndSizeName) {
  Element element;
  element.setupId = GetParam().setupId;
  element.optional = GetParam().optional;
  element.article = "\"" + GetParam().article + "\"";
  MvProduct* product = Only(element);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->model, GetParam().model);
  EXPECT_EQ(product->productSizeName, GetParam().sizeName);
}

// Setups 2 and 4 give a suffix of their own, 0 and 5 none. A WorkingSetupDesc overrides the
// number: empty or None removes the suffix, and Twin shows even with setup 0. The box needs both
// the plus and a dash after it, so VT+PL only gets its blanks. A ProductNameDesc replaces the
// whole model, box and suffix included, but leaves the size name alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PxProjectNames,
    ::testing::Values(NameCase{"2", "", "KFP-125", "KFP - 2Way", "KFP-125"},
                      NameCase{"0", "", "KFP-125", "KFP", "KFP-125"}, NameCase{"5", "", "KFP-125", "KFP", "KFP-125"},
                      NameCase{"4", "", "KFP-125", "KFP - 4Way", "KFP-125"},
                      NameCase{"2", R"("WorkingSetupDesc":"",)", "KFP-125", "KFP", "KFP-125"},
                      NameCase{"2", R"("WorkingSetupDesc":"None",)", "KFP-125", "KFP", "KFP-125"},
                      NameCase{"0", R"("WorkingSetupDesc":"Twin",)", "KFP-125", "KFP - Twin", "KFP-125"},
                      NameCase{"0", "", "VT+PL-160", "KFP + PL box", "VT + PL-160"},
                      NameCase{"0", "", "VT + PL-160", "KFP + PL box", "VT + PL-160"},
                      NameCase{"0", "", "VT+PL", "KFP", "VT + PL"},
                      NameCase{"2", "", "VT+PL-160", "KFP + PL box - 2Way", "VT + PL-160"},
                      NameCase{"2", R"("ProductNameDesc":"Desc",)", "VT+PL-160", "Desc", "VT + PL-160"}));

TEST_F(PxProjectImport, ATerminalTakesItsCategoryTextAndOtherProductsIgnoreBoth) {
  Element terminal;
  // Both texts are present, so the same configuration can be given to a class that is a terminal
  // and to one that is not.
  terminal.optional = R"("CatalogCategoryDesc":"Ceiling","ProductNameDesc":"Desc",)";
  MvProduct* product = Only(terminal);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(VTerminal::Cast(product)->category, "Ceiling");
  // The copy differs in its class alone, so the model staying KFP instead of Desc comes from the
  // class and not from missing text.
  Element straight = terminal;
  straight.className = "\"VCircStraight\"";
  product = Only(straight);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->model, "KFP");
}

TEST_F(PxProjectImport, AnElementThatFailsIsDroppedAndTheNextStillAdded) {
  Element good;
  good.productName = "\"Good\"";
  Element fractionalSetup;
  // 2.0 is a valid JSON number but not written as an integer, and the setup id must be one.
  fractionalSetup.setupId = "2.0";
  Element notAProduct;
  // VCircFemale is a known class, but one of a joint; being found by name is not enough to be
  // imported as a product.
  notAProduct.className = "\"VCircFemale\"";
  Element unknown;
  unknown.className = "\"NoSuchClass\"";
  Element textSystem;
  textSystem.systemTypeId = "\"1\"";
  Element zeroDirection;
  zeroDirection.direction = R"({"X":0,"Y":0,"Z":0})";
  Element parallelNormal;
  // (-3,0,0) points exactly against the direction (1,0,0). Their cross product is zero, so no y
  // axis can be made, just as with a parallel normal.
  parallelNormal.normal = R"({"X":-3,"Y":0,"Z":0})";
  Element farPosition;
  farPosition.categoryId = "3";
  // All parts but the curve's Position are acceptable here. Curves are filed under whole
  // positions, and 3e9 lies above 2147483647, the largest 32-bit integer.
  farPosition.ventilation = R"({"Curves":[{"k":1,"n":2,"Position":3e9,"Points":[]}],)"
                            R"("CorrectionFactors":{"Lw63":0,"Lw125":0,"Lw250":0,"Lw500":0,"Lw1000":0,)"
                            R"("Lw2000":0,"Lw4000":0,"Lw8000":0},"Attenuation":{"Lw63":0}})";
  Element missingData;
  // Category 3 makes the importer look for the ventilation data, and the default empty object
  // holds none of it.
  missingData.categoryId = "3";
  for (const Element& bad : {fractionalSetup, notAProduct, unknown, textSystem, zeroDirection, parallelNormal,
                             farPosition, missingData}) {
    // A table for each bad element makes its last id that of this import; in a shared table it
    // could be the good product of an earlier round.
    MvProductTable own;
    // The bad element comes first, so an import that stopped at the first failure would give 0.
    // The model checked below tells which of the two was added.
    EXPECT_EQ(ImportPxProject(Project({bad, good}), own), 1) << bad.Json();
    ASSERT_NE(own.GetProduct(own.GetLastId()), nullptr);
    EXPECT_EQ(own.GetProduct(own.GetLastId())->model, "Good");
  }
}

TEST_F(PxProjectImport, TextsThatAreNoProjectGiveNothing) {
  // These cover text that is no JSON, JSON that is no array, an array without elements, one cut
  // short, and one whose elements are no objects. The hundred thousand open brackets check that
  // very deep nesting also ends in a plain 0 and not in an exhausted stack.
  for (const std::string& text : {std::string("not json"), std::string("{}"), std::string("[]"), std::string("[1,"),
                                  std::string("[[], 7, \"x\"]"), std::string(100000, '[')})
    EXPECT_EQ(ImportPxProject(text, table), 0) << text.substr(0, 20);
  // The table is shared by the whole loop, so this one check shows that none of the texts left a
  // product behind.
  EXPECT_EQ(table.GetLastId().Data(), 0u);
}

TEST_F(PxProjectImport, SystemTypeIdsGiveTheSystemClass) {
  // Ids 1 and 2 map to classes 0 and 1. Both 3 and the unassigned-looking 0 land in class 8, so
  // the mapping is not simply the id less one.
  for (const auto& [id, systemClass] : {std::pair{"1", 0}, std::pair{"2", 1}, std::pair{"3", 8}, std::pair{"0", 8}}) {
    Element element;
    element.systemTypeId = id;
    MvProduct* product = Only(element);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->systemClass, systemClass) << id;
  }
}

TEST_F(PxProjectImport, DimensionValuesAreWholeNumbersAndTheFirstOfANameStays) {
  struct Case {
    const char* value;
    double read;
  };
  // Blanks and tabs around the number, a leading plus, a bare decimal point and exponents are
  // accepted: .5e3 is 500. The doubled backslash leaves an escape in the JSON, which its parser
  // turns into a real tab. A fraction such as 160.5 is kept and not rounded.
  for (const Case& c : {Case{" 160", 160}, Case{"160 ", 160}, Case{"\\t160\\t", 160}, Case{"2.5e2", 250},
                        Case{"+315", 315}, Case{"160.5", 160.5}, Case{".5e3", 500}, Case{"1E3", 1000}}) {
    Element element;
    element.dimensions = std::string(R"([{"Name":"diameter","Value":")") + c.value + "\"}]";
    MvProduct* product = Only(element);
    ASSERT_NE(product, nullptr) << c.value;
    EXPECT_EQ(product->GetData("diameter"), c.read) << c.value;
  }
  // A repeated name is no error: the first value, 200, is kept and the later 315 is ignored.
  Element repeated;
  repeated.dimensions = R"([{"Name":"diameter","Value":"200"},{"Name":"diameter","Value":"315"}])";
  EXPECT_EQ(Only(repeated)->GetData("diameter"), 200.0);
}

TEST_F(PxProjectImport, EscapedAndDirectCharactersGiveTheSameAnsiByte) {
  Element escaped;
  // The importer turns the escape for code point E9 into the one byte that Windows-1252 has for
  // it.
  escaped.productName = "\"Caf\\u00e9\"";
  EXPECT_EQ(Only(escaped)->model, "Caf\xE9");
  Element direct;
  // A lone E9 byte is not valid UTF-8. ImportPxProject takes its text in the drawing's code page,
  // so the byte passes as it is; UTF-8 text goes through ImportPxProjectUtf8.
  direct.productName = "\"Caf\xE9\"";
  EXPECT_EQ(Only(direct)->model, "Caf\xE9");
  Element euro;
  euro.productName = "\"\\u20ac 5\"";  // the euro sign is in the code page (A-macron, refused, is not)
  EXPECT_EQ(Only(euro)->model, "\x80 5");
}

TEST_F(PxProjectImport, TheDirectionIsMadeAUnitAxis) {
  Element element;
  // Neither vector has length 1. The direction (2,0,0) must become (1,0,0), and the cross product
  // (0,0,5) x (2,0,0) = (0,10,0) must become (0,1,0); without scaling, the placement would stretch
  // the product.
  element.direction = R"({"X":2,"Y":0,"Z":0})";
  element.normal = R"({"X":0,"Y":0,"Z":5})";
  MvProduct* product = Only(element);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->situation.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(product->situation.yAxis, AcGeVector3d(0, 1, 0));
}

TEST_F(PxProjectImport, ALowImpulseUnitGetsAFemaleJoint) {
  Element element;
  element.className = "\"VLowImpulsCirc\"";
  element.dimensions = R"([{"Name":"diameter1","Value":"160"},{"Name":"diameter2","Value":"400"},)"
                       R"({"Name":"height1","Value":"300"},{"Name":"height2","Value":"500"}])";
  MvProduct* product = Only(element);
  ASSERT_NE(product, nullptr);
  // Exactly one joint is expected, so the check of entry 0 below covers all the joints the unit
  // has.
  ASSERT_EQ(product->joints.size(), 1);
  EXPECT_NE(VCircFemale::Cast(std::as_const(product->joints)[0u]), nullptr);
  // The joint type kept on the terminal has to agree with the joint actually made: 1 goes with the
  // female one.
  EXPECT_EQ(VTerminal::Cast(product)->circJointType, 1);
}

// Both parameters are raw JSON. The correction factors rise from 1 to 8 with the octave bands, so
// a test can tell from the value alone whether a band landed in the right place.
std::string Ventilation(const std::string& curves, const std::string& attenuation) {
  return R"({"Curves":)" + curves +
         R"(,"CorrectionFactors":{"Lw63":1,"Lw125":2,"Lw250":3,"Lw500":4,"Lw1000":5,"Lw2000":6,"Lw4000":7,)"
         R"("Lw8000":8},"Attenuation":)" +
         attenuation + "}";
}

// Lw63 is written 5.0, with a decimal point. A later test writes it as a whole 5 and expects no
// attenuation to be stored, so the notation matters here.
constexpr char kAttenuation[] = R"({"Lw63":5.0,"Lw125":6,"Lw250":7,"Lw500":8,"Lw1000":9,"Lw2000":10,)"
                                R"("Lw4000":11,"Lw8000":12})";

TEST_F(PxProjectImport, VentilationDataFillsTheDiagram) {
  Element element;
  element.categoryId = "5";
  element.ventilation = Ventilation(
      R"([{"k":1.5,"n":2,"Position":0.9,"Points":[{"AirVolume":10,"PressureLoss":20,"LwSum":30},)"
      R"({"AirVolume":40,"PressureLoss":50,"LwSum":60}]},{"k":9,"n":9,"Position":0.2,"Points":[]}])",
      kAttenuation);
  const MvStandardDiagram* diagram = Diagram(Only(element));
  ASSERT_NE(diagram, nullptr);
  // The positions 0.9 and 0.2 both lose their fraction and become 0. The first curve keeps the
  // place and the second, with k and n of 9, is dropped, which leaves one.
  ASSERT_EQ(diagram->GetCurves().size(), 1u);
  const MvCurveData& curve = *diagram->GetCurves().at(0);
  EXPECT_EQ(curve.k, 1.5);
  EXPECT_EQ(curve.n, 2.0);
  EXPECT_EQ(curve.pressureFlows, (std::vector<double>{10, 40}));
  EXPECT_EQ(curve.pressures, (std::vector<double>{20, 50}));
  // A point has one AirVolume, which serves as the flow of both lines: 10 goes with pressure 20
  // and with sound level 30.
  EXPECT_EQ(curve.soundFlows, (std::vector<double>{10, 40}));
  EXPECT_EQ(curve.soundLevels, (std::vector<double>{30, 60}));
  // The flag needs curves at two different positions, and after cutting the fractions there is
  // only position 0.
  EXPECT_FALSE(diagram->HasClosedCurve());
  // Band 0 must hold 1 and 5, band 7 must hold 8 and 12; a shift by one band or a swap of the two
  // arrays would show at once.
  for (int band = 0; band < 8; ++band) {
    EXPECT_EQ(diagram->GetCorrFactors().GetAt(band), band + 1.0);
    EXPECT_EQ(diagram->GetAttValues().GetAt(band), band + 5.0);
  }
}

TEST_F(PxProjectImport, TwoPositionsSetTheFlagAndWholeAttenuationsAreNone) {
  Element element;
  element.categoryId = "5";
  element.ventilation = Ventilation(R"([{"k":1,"n":2,"Position":0,"Points":[]},{"k":3,"n":2,"Position":-1.5,"Points":[]}])",
                                    R"({"Lw63":5})");
  const MvStandardDiagram* diagram = Diagram(Only(element));
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->GetCurves().size(), 2u);
  // -1.5 is cut towards zero and filed under -1; rounding down would have given -2. With 0 that
  // makes two positions, so the flag below is set.
  EXPECT_EQ(diagram->GetCurves().count(-1), 1u);
  EXPECT_TRUE(diagram->HasClosedCurve());
  // The comparison is with what a new diagram holds, so the test does not depend on which value
  // means unset. The array is copied, because the diagram it comes from is gone after this
  // statement.
  const MvSoundArray unset = MvStandardDiagram().GetAttValues();
  for (int band = 0; band < 8; ++band) EXPECT_EQ(diagram->GetAttValues().GetAt(band), unset.GetAt(band));
}

TEST_F(PxProjectImport, Category28ReadsNoVentilationData) {
  Element element;
  // A number stands where an object belongs, so any attempt to read curves from it would fail. The
  // default category 28 is what lets the element through.
  element.ventilation = "7";
  MvProduct* product = Only(element);
  ASSERT_NE(product, nullptr);
  EXPECT_TRUE(Diagram(product)->GetCurves().empty());
}

}  // namespace

namespace {

// The one refusal of a project of the bad element and a good one, which is still added.
std::string RefusalOf(const Element& bad) {
  // The good element follows the bad one, which gives the bad one index 0 in the refusal and shows
  // that the import goes on after it.
  Element good;
  good.productName = "\"Good\"";
  MvProductTable table;
  std::vector<std::string> refusals;
  EXPECT_EQ(ImportPxProject(Project({bad, good}), table, &refusals), 1) << bad.Json();
  // An element gives one line at most: the importer stops at its first bad field and does not
  // collect them all.
  EXPECT_EQ(refusals.size(), 1u) << bad.Json();
  MvProduct* added = table.GetProduct(table.GetLastId());
  // googletest's ASSERT macros need a function that returns nothing, and this one returns a
  // string. The null test is therefore part of the condition, before the model is read.
  EXPECT_TRUE(added != nullptr && added->model == "Good") << bad.Json();
  // front() on an empty vector is undefined, so a missing refusal becomes an empty text, which
  // then fails the caller's search.
  return refusals.empty() ? std::string() : refusals.front();
}

// One sound curve with the given point, for the curve rows.
std::string VentilationWithPoint(const std::string& point) {
  // The factors and the attenuation are acceptable, so the given point is the only thing that can
  // be refused. The caller must also set a category whose ventilation data is read, or the point
  // is never looked at.
  return R"({"Curves":[{"k":1,"n":2,"Position":0,"Points":[)" + point +
         R"(]}],"CorrectionFactors":{"Lw63":0,"Lw125":0,"Lw250":0,"Lw500":0,"Lw1000":0,)"
         R"("Lw2000":0,"Lw4000":0,"Lw8000":0},"Attenuation":{"Lw63":0}})";
}

}  // namespace

// Each bad value of a field is refused with a line naming the element's index and the
// field, and the next element is imported all the same.
TEST_F(PxProjectImport, EachBadFieldIsRefusedByIndexAndField) {
  // make is a plain function pointer, so the lambdas in the rows can capture nothing; each gets
  // the default element and spoils it. refusal may be any part of the message, and what only
  // labels a failure.
  struct Row {
    const char* what;
    void (*make)(Element&);
    const char* refusal;
  };
  // The rows go through the fields in turn. A measure such as nan, inf or 1e308 counts as a number
  // out of range, abc as no number, and 0 or -160 as a number that is no size. Measures are quoted
  // as they were written, while JSON numbers are printed anew, so 1e308 appears as 1e+308.
  // Coordinates must lie within 1e15 either way, which -2e15 does not.
  const Row rows[] = {
      {"unknown class", [](Element& e) { e.className = "\"NoSuchClass\""; },
       "Product [0] refused: ProductConfigDto.AeroduxClassName \"NoSuchClass\" names no class"},
      {"empty class", [](Element& e) { e.className = "\"\""; },
       "Product [0] refused: ProductConfigDto.AeroduxClassName is empty"},
      {"numeric class", [](Element& e) { e.className = "42"; },
       "Product [0] refused: ProductConfigDto.AeroduxClassName is a number, not a text"},
      {"abstract class", [](Element& e) { e.className = "\"MvProduct\""; },
       "Product [0] refused: ProductConfigDto.AeroduxClassName \"MvProduct\" names a family of products, not a product"},
      {"family class", [](Element& e) { e.className = "\"VTerminal\""; },
       "Product [0] refused: ProductConfigDto.AeroduxClassName \"VTerminal\" names a family of products"},
      {"no product class", [](Element& e) { e.className = "\"VCircFemale\""; },
       "ProductConfigDto.AeroduxClassName \"VCircFemale\" names no product class"},
      {"dimension nan", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"nan"}])"; },
       "Product [0] refused: ProductConfigDto.AeroduxDimensions[0].Value \"nan\" is out of range"},
      {"dimension inf", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"inf"}])"; },
       "AeroduxDimensions[0].Value \"inf\" is out of range"},
      {"dimension 1e308", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"1e308"}])"; },
       "AeroduxDimensions[0].Value \"1e308\" is out of range"},
      {"dimension 1e999", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"1e999"}])"; },
       "AeroduxDimensions[0].Value \"1e999\" is out of range"},
      {"dimension -160", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"-160"}])"; },
       "AeroduxDimensions[0].Value \"-160\" is no size (diameter must be positive)"},
      {"dimension 0", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"0"}])"; },
       "AeroduxDimensions[0].Value \"0\" is no size"},
      {"dimension abc", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"abc"}])"; },
       "AeroduxDimensions[0].Value \"abc\" is no number"},
      {"dimension empty", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":""}])"; },
       "AeroduxDimensions[0].Value \"\" is no number"},
      {"dimension number", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":125}])"; },
       "AeroduxDimensions[0].Value is a number, not a text"},
      {"second dimension", [](Element& e) { e.dimensions = R"([{"Name":"diameter","Value":"125"},7])"; },
       "ProductConfigDto.AeroduxDimensions[1] is a number, not an object"},
      {"dimensions object", [](Element& e) { e.dimensions = "{}"; },
       "ProductConfigDto.AeroduxDimensions is an object, not an array"},
      {"position text", [](Element& e) { e.position = R"({"X":"100","Y":200,"Z":2500})"; },
       "Product [0] refused: Position.X is a text, not a number"},
      {"position array", [](Element& e) { e.position = "[100,200,2500]"; },
       "Product [0] refused: Position is an array, not an object"},
      {"position 1e308", [](Element& e) { e.position = R"({"X":1e308,"Y":200,"Z":2500})"; },
       "Product [0] refused: Position.X 1e+308 is out of range (a number within +-1e15)"},
      {"position -2e15", [](Element& e) { e.position = R"({"X":0,"Y":-2e15,"Z":2500})"; },
       "Position.Y -2e+15 is out of range"},
      {"direction null", [](Element& e) { e.direction = R"({"X":null,"Y":0,"Z":0})"; },
       "Product [0] refused: Direction.X is null, not a number"},
      {"direction zero", [](Element& e) { e.direction = R"({"X":0,"Y":0,"Z":0})"; },
       "Product [0] refused: Direction is zero"},
      {"direction along normal", [](Element& e) { e.normal = R"({"X":-3,"Y":0,"Z":0})"; },
       "Product [0] refused: Direction lies along Normal"},
      {"normal zero", [](Element& e) { e.normal = R"({"X":0,"Y":0,"Z":0})"; }, "Product [0] refused: Normal is zero"},
      {"normal missing", [](Element& e) { e.normal = R"({"X":0,"Y":0})"; },
       "Product [0] refused: Normal.Z is missing"},
      {"air flow NaN", [](Element& e) { e.airFlow = "\"NaN\""; },
       "Product [0] refused: AirFlow is a text, not a number"},
      {"air flow 1e300", [](Element& e) { e.airFlow = "1e300"; }, "Product [0] refused: AirFlow 1e+300 is out of range"},
      {"curve point NaN",
       [](Element& e) {
         // The default category 28 would skip the curves and import the element without a refusal.
         e.categoryId = "3";
         // JSON has no literal for NaN, so it can only come as a text; the refusal then names the
         // wrong type along the full path to the point.
         e.ventilation = VentilationWithPoint(R"({"AirVolume":"NaN","PressureLoss":1,"LwSum":2})");
       },
       "Product [0] refused: ProductConfigDto.Extras.VentilationData.Curves[0].Points[0].AirVolume is a text, not a "
       "number"},
      {"curve point huge",
       [](Element& e) {
         e.categoryId = "3";
         e.ventilation = VentilationWithPoint(R"({"AirVolume":1,"PressureLoss":1e20,"LwSum":2})");
       },
       "Curves[0].Points[0].PressureLoss 1e+20 is out of range"},
      {"text with NUL", [](Element& e) { e.productName = "\"KF\\u0000P\""; },
       "Product [0] refused: ProductConfigDto.ProductName holds a NUL character"},
      {"text beyond the code page", [](Element& e) { e.article = "\"KFP \\u4e2d\\u6587\\ud83d\\ude00\""; },
       "Product [0] refused: ProductConfigDto.ArticleName holds characters the drawing's code page (Windows-1252) lacks"},
      {"optional text beyond the code page", [](Element& e) { e.optional = R"("WorkingSetupDesc":"\u0100",)"; },
       "Product [0] refused: ProductConfigDto.WorkingSetupDesc holds characters"},
      {"setup id fraction", [](Element& e) { e.setupId = "2.0"; },
       "Product [0] refused: ProductConfigDto.WorkingSetupId is no 32-bit integer"},
  };
  for (const Row& row : rows) {
    Element bad;
    // Only the field of this row changes, so the refusal cannot come from another one.
    row.make(bad);
    const std::string refusal = RefusalOf(bad);
    EXPECT_NE(refusal.find(row.refusal), std::string::npos) << row.what << ": " << refusal;
  }
}

// A measure is a number only when its whole text is one, blanks around it aside: a text
// that only begins with one is refused, never read by its leading digits.
TEST_F(PxProjectImport, AMeasureTextThatIsNotWhollyANumberIsRefused) {
  // Of the blanks, space and tab may surround a number, but a line feed may not: the JSON escape
  // becomes a real line feed, and the refusal repeats it as such. Values written as 1e999 or -inf
  // are understood as numbers and fail by their size instead.
  const struct {
    const char* text;  // as JSON string content
    const char* refusal;
  } rows[] = {
      {"16O", "\"16O\" is no number"},          {"1_60", "\"1_60\" is no number"},
      {"160abc", "\"160abc\" is no number"},    {"160 mm", "\"160 mm\" is no number"},
      {"160e", "\"160e\" is no number"},        {"160,5", "\"160,5\" is no number"},
      {"160.5.5", "\"160.5.5\" is no number"},  {"1 60", "\"1 60\" is no number"},
      {"+-160", "\"+-160\" is no number"},      {"--160", "\"--160\" is no number"},
      {"0x10", "\"0x10\" is no number"},        {"+", "\"+\" is no number"},
      {" ", "\" \" is no number"},              {"160\\n", "\"160\n\" is no number"},
      {"1e999", "\"1e999\" is out of range"},   {"-inf", "\"-inf\" is out of range"},
  };
  for (const auto& row : rows) {
    Element bad;
    bad.dimensions = std::string(R"([{"Name":"diameter","Value":")") + row.text + "\"}]";
    const std::string refusal = RefusalOf(bad);
    // The rows hold only the end of the message; the part in front is the same for all and is
    // checked along with it.
    EXPECT_NE(refusal.find(std::string("Product [0] refused: ProductConfigDto.AeroduxDimensions[0].Value ") + row.refusal),
              std::string::npos)
        << row.text << ": " << refusal;
  }
}

// A cross-section size the class has and the project does not give refuses the product
// rather than inserting it with a size of 0; other measures may be left out.
TEST_F(PxProjectImport, ASizeTheClassNeedsAndTheProjectLacksRefusesTheProduct) {
  Element noDiameter;
  // A length is given, so the list is neither empty nor malformed; what is missing is the diameter
  // alone.
  noDiameter.dimensions = R"([{"Name":"length","Value":"500"}])";
  EXPECT_NE(RefusalOf(noDiameter).find("Product [0] refused: ProductConfigDto.AeroduxDimensions gives no diameter, "
                                       "which a VCircFlowPoint needs"),
            std::string::npos)
      << RefusalOf(noDiameter);
  Element silencer;
  silencer.className = "\"VCircSilencer\"";
  // diameter1 is there and diameter2 is not, so the refusal has to name the size that is really
  // missing and not just the first one of the class.
  silencer.dimensions = R"([{"Name":"diameter1","Value":"160"},{"Name":"length","Value":"600"}])";
  EXPECT_NE(RefusalOf(silencer).find("gives no diameter2, which a VCircSilencer needs"), std::string::npos)
      << RefusalOf(silencer);
  // With the second diameter added the same silencer is imported, which shows that its absence was
  // the only reason for the refusal.
  silencer.dimensions =
      R"([{"Name":"diameter1","Value":"160"},{"Name":"diameter2","Value":"315"},{"Name":"length","Value":"600"}])";
  MvProduct* product = Only(silencer);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetData("diameter1"), 160.0);
}

TEST_F(PxProjectImport, AWholeTextThatIsNoProjectIsSaidWhy) {
  // A text that fails as a whole gives a single line without an element index. The byte is counted
  // from the start of the text as given, mark included: [1, breaks off at byte 3, and the same
  // text behind the three-byte mark at byte 6. Blanks around the array do no harm.
  const struct {
    std::string text;
    const char* refusal;
  } rows[] = {
      {"[1,", "The project is no JSON: Invalid value. (at byte 3)"},
      {"", "The project is no JSON: The document is empty. (at byte 0)"},
      {"{}", "The project is an object, not an array of products"},
      {"  []  ", "The project holds no product (its array is empty)"},
      {"[1e999]", "The project is no JSON: Number too big to be stored in double. (at byte 1)"},
      {"\xEF\xBB\xBF[1,", "The project is no JSON: Invalid value. (at byte 6)"},
  };
  for (const auto& row : rows) {
    MvProductTable own;
    std::vector<std::string> refusals;
    EXPECT_EQ(ImportPxProjectUtf8(row.text, own, &refusals), 0) << row.text;
    ASSERT_EQ(refusals.size(), 1u) << row.text;
    // The whole message is compared here, where the field rows above look only for a part of it.
    EXPECT_EQ(refusals[0], row.refusal) << row.text;
  }
}

TEST_F(PxProjectImport, AByteOrderMarkBeforeTheProjectIsPassedOver) {
  MvProductTable own;
  std::vector<std::string> refusals;
  EXPECT_EQ(ImportPxProjectUtf8("\xEF\xBB\xBF" + Project({Element()}), own, &refusals), 1);
  // Skipping the mark is silent: it is not reported as a refusal, and the element behind it counts
  // as usual.
  EXPECT_TRUE(refusals.empty());
}

