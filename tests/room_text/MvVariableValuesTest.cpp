// The text of a variable for one product: sizes by the section of joint 0 and its
// orientation, elevations, flows, k-factors, designations, queries, the words of
// enumerated values and the damper position from the damper diagram file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/MvStandardDiagram.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VGenericProduct.h"
#include "filing/MvFileFiler.h"
#include "selector/MvProductBuilder.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/MvSetGroupManager.h"
#include "product/VProduct.h"
#include "products/circular/VCircStraight.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"
#include "room_text/DamperDiagramLibrary.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvContextSystem.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "support/ProductJoints.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::PutJointIfFree;

// Extends the pattern of one initialised manager per test with helpers that place a section at
// joint 0, from which the sizes and most elevations are read.
class VariableValues : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
    // The units are process-wide settings and decide the numbers in the texts. The literal
    // expectations below, such as 2700 for an elevation, hold for millimetres, and the datum level
    // test relies on MM in the variable name.
    MvRegUnits::SetMeasureUnit("mm");
    MvRegUnits::SetFlowUnit("l/s");
    MvRegUnits::SetPressureUnit("Pa");
    MvRegUnits::SetVelocityUnit("m/s");
  }
  VariableValues() { manager.Initialize(); }

  std::string Value(MvProduct& product, const std::string& name) { return manager.GetVarValue(&product, name); }

  static void PutCircular(MvProduct& product, double diameter) {
    auto joint = std::make_unique<MvCircJoint>();
    joint->dimension.Set(diameter);
    PutJointIfFree(&product, 0, std::move(joint));
  }
  // A rectangle of height 200 and width 400 whose width runs along yAxis.
  static void PutRectangle(MvProduct& product, const AcGeVector3d& yAxis) {
    auto joint = std::make_unique<MvRectJoint>();
    // Height comes first and width second. Swapping the arguments would invert the expectations
    // for both orientations.
    joint->dimension.Set(200, 400);
    joint->situation.xAxis = AcGeVector3d(1, 0, 0);
    joint->situation.yAxis = yAxis;
    PutJointIfFree(&product, 0, std::move(joint));
  }

  MvVariableManager manager;
};

TEST_F(VariableValues, SizesAndElevationsOfTheFirstJoint) {
  VProduct bare;
  // Without a joint the elevations still give a number, the text 0, while sizes and velocity have
  // nothing to measure and stay blank.
  for (const char* name : {"ELEVATION", "ELEV_UPPERSIDE", "ELEV_LOWERSIDE"}) EXPECT_EQ(Value(bare, name), "0") << name;
  for (const char* name : {"DIAMETER", "HEIGHT", "WIDTH", "VELOCITY"}) EXPECT_EQ(Value(bare, name), "") << name;

  struct Case {
    const char* what;
    AcGeVector3d yAxis;
    const char* height;
    const char* width;
  };
  // Height and width describe the section as it hangs in the room. If the second axis is steeper
  // than 45 degrees, the 400 along it becomes the height and the 200 the width. At exactly 45 or
  // 135 degrees nothing is swapped, so the comparison has to be strict.
  const Case cases[] = {
      {"second axis horizontal", AcGeVector3d(0, 1, 0), "200", "400"},
      {"second axis vertical", AcGeVector3d(0, 0, 1), "400", "200"},
      {"second axis downward", AcGeVector3d(0, 0, -1), "400", "200"},
      {"exactly 45 degrees", AcGeVector3d(0, 1, 1), "200", "400"},
      {"exactly 135 degrees", AcGeVector3d(0, 1, -1), "200", "400"},
  };
  for (const Case& c : cases) {
    VProduct product;
    PutRectangle(product, c.yAxis);
    EXPECT_EQ(Value(product, "HEIGHT"), c.height) << c.what;
    EXPECT_EQ(Value(product, "WIDTH"), c.width) << c.what;
    EXPECT_EQ(Value(product, "DIAMETER"), "") << c.what;
  }
  // The product's own turn counts: its second axis is what the joint's becomes.
  VProduct turned;
  PutRectangle(turned, AcGeVector3d(0, 1, 0));
  turned.situation.xAxis = AcGeVector3d(1, 0, 0);
  turned.situation.yAxis = AcGeVector3d(0, 0, 1);
  // The joint's own second axis is horizontal, but the product's situation turns it to vertical.
  // Reading the joint alone would give 200.
  EXPECT_EQ(Value(turned, "HEIGHT"), "400");

  VProduct oval;
  auto flat = std::make_unique<MvFlatOvalJoint>();
  flat->dimension.Set(100, 300);
  PutJointIfFree(&oval, 0, std::move(flat));
  EXPECT_EQ(Value(oval, "HEIGHT"), "100");
  EXPECT_EQ(Value(oval, "WIDTH"), "300");

  VProduct circular;
  PutCircular(circular, 400);
  // The origin is the centre of the section, so the sides lie half the diameter away: 2700 + 200 =
  // 2900 and 2700 - 200 = 2500.
  circular.situation.origin = AcGePoint3d(10, 20, 2700);
  EXPECT_EQ(Value(circular, "DIAMETER"), "400");
  EXPECT_EQ(Value(circular, "ELEVATION"), "2700");
  EXPECT_EQ(Value(circular, "ELEV_UPPERSIDE"), "2900");
  EXPECT_EQ(Value(circular, "ELEV_LOWERSIDE"), "2500");
  EXPECT_EQ(Value(circular, "HEIGHT"), "");
}

TEST_F(VariableValues, AVerticalStraightTakesItsElevationsFromItsRun) {
  // Run once upwards and once downwards. The upper side has to be the higher end whichever way the
  // straight points.
  for (const double direction : {1.0, -1.0}) {
    VCircStraight straight(200, 3000);
    straight.situation.origin = AcGePoint3d(0, 0, 2500);
    straight.situation.xAxis = AcGeVector3d(0, 0, direction);
    straight.situation.yAxis = AcGeVector3d(1, 0, 0);
    EXPECT_EQ(Value(straight, "ELEVATION"), "2500") << direction;
    // The origin is the middle of the run, so half the length counts and not the diameter: 2500 +
    // 1500 = 4000 above and 2500 - 1500 = 1000 below.
    EXPECT_EQ(Value(straight, "ELEV_UPPERSIDE"), "4000") << direction;
    EXPECT_EQ(Value(straight, "ELEV_LOWERSIDE"), "1000") << direction;
    EXPECT_EQ(Value(straight, "LENGTH"), "3000");
  }
  // Lying, it is the section of joint 0 that counts.
  VCircStraight lying(200, 3000);
  lying.situation.origin = AcGePoint3d(0, 0, 2500);
  // Half of the diameter 200 is added to 2500. The length of 3000 plays no part while the straight
  // lies.
  EXPECT_EQ(Value(lying, "ELEV_UPPERSIDE"), "2600");
}

TEST_F(VariableValues, DiameterOfDoubleWallAndGenericProducts) {
  // Registers a set with a wall of 25 in the shared workspace catalogue. It is not taken out
  // again, so the group stays for tests that run later in the same process.
  MvAcMain::Workspace().GetCatalogue()->pSetGroups->AddGroup("Double Wall")->SetGroup("", "", false, "", 0, 25);
  VProduct lined;
  PutCircular(lined, 400);
  lined.setName = "Double Wall";
  // The wall is taken off on both sides: 400 - 2 * 25 = 350. The link is the set name alone, so
  // the same joint shows 400 as soon as the name is another.
  EXPECT_EQ(Value(lined, "DIAMETER"), "350");
  lined.setName = "Vexa";
  EXPECT_EQ(Value(lined, "DIAMETER"), "400");

  VGenericProduct generic;
  PutCircular(generic, 160);
  EXPECT_EQ(Value(generic, "DIAMETER"), "160");
  // A dimension text of the product's own wins over the joint and is shown as written, with no
  // number formatting.
  generic.altDimTxt = "DN 150";
  EXPECT_EQ(Value(generic, "DIAMETER"), "DN 150");
}

TEST_F(VariableValues, FlowsVelocityAndPressures) {
  VProduct product;
  PutCircular(product, 100);
  product.designFlow = 0.5;
  struct Case {
    double flow;
    double shown;
  };
  // The calculated flow is shown when it is above zero, otherwise the design flow of 0.5. Both
  // zero and a negative flow count as not calculated.
  for (const Case& c : {Case{0.1, 0.1}, Case{0.0, 0.5}, Case{-1.0, 0.5}}) {
    product.flow = c.flow;
    EXPECT_EQ(Value(product, "FLOW"), MvRegUnits::FlowValueString(c.shown)) << c.flow;
  }
  // The area is pi / 4 * 0.1 * 0.1 = 0.00785398 square metres, which at 1 m/s passes 7.85398 l/s.
  product.flow = 7.853981633974483;  // 1 m/s through the section of 100 mm
  EXPECT_EQ(Value(product, "VELOCITY"), MvRegUnits::VelocityValueString(1.0));
  product.pressureDrop = 42.4;
  EXPECT_EQ(Value(product, "DAMPING"), MvRegUnits::PressureValueString(42.4));
  // A product that is neither valve, terminal, radiator nor coil shows its pressure drop as a
  // whole number here.
  EXPECT_EQ(Value(product, "KFACTOR"), "42");
  // The loop variable is a character pointer, so it is compared through std::string. Comparing the
  // pointers directly would test addresses instead of text.
  for (const char* name : {"FLOWUNIT", "PRESSUREUNIT", "VELOCITYUNIT", "MEASUREUNIT"})
    EXPECT_EQ(Value(product, name), MvRegUnits::GetUnitName(name == std::string("FLOWUNIT")       ? "flow"
                                                            : name == std::string("PRESSUREUNIT") ? "pressure"
                                                            : name == std::string("VELOCITYUNIT") ? "velocity"
                                                                                                  : "measure"));
}

TEST_F(VariableValues, KFactors) {
  VGenericProduct valve;
  valve.productType = "RegulatingValve";
  valve.designFlow = 0.5;
  valve.flow = 3.0;  // the valve coefficient takes the first flow
  valve.pressureDrop = 10000;
  // 0.5 l/s is 1.8 m3/h and 10000 Pa is 0.1 bar, so 1.8 / sqrt(0.1) = 5.69. The calculated flow of
  // 3.0 would have given about 34.
  EXPECT_EQ(Value(valve, "KFACTOR"), "5.69");
  valve.pressureDrop = -10000;
  // A negative pressure drop has no real square root, so the text is blank rather than an invalid
  // number.
  EXPECT_EQ(Value(valve, "KFACTOR"), "");
  valve.productType = "Fan";
  // The product type decides the formula. The same object as a fan falls back to the plain
  // pressure drop, sign included.
  EXPECT_EQ(Value(valve, "KFACTOR"), "-10000");

  VRadiator radiator;
  // With neither flow nor pressure drop set there is no coefficient to compute, and a radiator
  // answers with a word instead of a blank.
  EXPECT_EQ(Value(radiator, "KFACTOR"), "Open");
  radiator.designFlow = 0.5;
  radiator.pressureDrop = 10000;
  radiator.calcValues[kCalcWaterTemperature1] = 70;
  radiator.calcValues[kCalcWaterTemperature2] = 50;
  // The water at 60 degrees is lighter: 1.8 * sqrt(0.1 * 983.49 / 10).
  EXPECT_EQ(Value(radiator, "KFACTOR"), "5.64");
  radiator.calcValues[kCalcHeatOutput] = 1234.5;
  // A half goes up. Formatting with %.0f would commonly round 1234.5 to the even 1234.
  EXPECT_EQ(Value(radiator, "POWER"), "1235");

  VCoil coil;
  coil.designFlow = 0.5;
  coil.pressureDrop = 10000;
  coil.calcValues[kCalcHeatOutput] = 800;
  // No water temperatures are set on the coil, so there is no density correction and the result
  // equals that of the valve.
  EXPECT_EQ(Value(coil, "KFACTOR"), "5.69");
  EXPECT_EQ(Value(coil, "POWER"), "800");
  // A whole coefficient keeps its two decimals: 5 l/s at 1 bar is 18 m3/h.
  coil.designFlow = 5;
  coil.pressureDrop = 100000;
  EXPECT_EQ(Value(coil, "KFACTOR"), "18.00");
  EXPECT_EQ(Value(valve, "POWER"), "");

  // The terminal is made by class name through the registry, which is why the classes must be
  // built first. The unique_ptr owns the object and the cast pointer merely borrows it.
  std::unique_ptr<MvObject> made(MvObjectClass::Get("VCircDiffusorCirc")->CreateMvObject());
  auto* terminal = VTerminal::Cast(made.get());
  ASSERT_NE(terminal, nullptr);
  terminal->kFactor = 2.5;
  // Terminals carry their own k-factor, and it is formatted as stored without using flow or
  // pressure drop.
  EXPECT_EQ(Value(*terminal, "KFACTOR"), MvRegUnits::KfactorValueString(2.5));
  VGenericTerminal generic;
  generic.kFactor = 3.25;
  EXPECT_EQ(Value(generic, "KFACTOR"), MvRegUnits::KfactorValueString(3.25));
}

TEST_F(VariableValues, TextsNumbersAndWordsOfTheProduct) {
  VProduct product;
  product.systemName = "TA1";
  product.systemClass = MvDef::eExhaust;
  product.floor = "Plan 2";
  product.maker = "MERVIK";
  product.setName = "Vexa";
  product.model = "Bend";
  product.productSizeName = "BFU 200";
  product.customString = "own";
  product.handle.text = "1F3";
  // Above 2147483647, the largest signed 32-bit number, so printing it as signed would show a
  // negative value. The ID below checks the same for its own field.
  product.productNumber = 4000000000u;
  product.calculationNumber = 7;
  product.idNumber = 4000000001u;
  product.sound = 35;
  product.status = 1;
  product.designStatus = MvDef::eMoved;
  product.dimensionStatus = MvDef::eLocked;
  product.autoInserted = true;
  product.SetPieceLabel("P7");
  product.insulation = std::make_unique<MvInsulation>();
  MvInsulationSegment& segment = product.insulation->segments.emplace_back();
  segment.text1 = "Mineral wool";
  segment.text2 = "A2";
  const std::pair<const char*, const char*> cases[] = {
      {"SYSTEM", "TA1"},          {"SYSTYPE", "EXHAUST"},      {"FLOOR", "Plan 2"},
      {"SUPPLIER", "MERVIK"},     {"SET", "Vexa"},             {"DESCRIPTION", "Bend"},
      {"PRODCODE", "BFU 200"},    {"CUSTOM_STRING", "own"},    {"HANDLE", "1F3"},
      {"PRODUCTNO", "4000000000"}, {"CALCULATIONNO", "7"},     {"ID", "4000000001"},
      {"SOUND", "35"},            {"STATUS", "TRUE"},          {"DESIGNSTATUS", "MOVED"},
      {"DIMSTATUS", "LOCKED"},    {"AUTOINSERTED", "TRUE"},    {"PIECELABEL", "P7"},
      {"CLASS", "VProduct"},      {"INSULATION_TYPE", "Mineral wool"}, {"INSULATION_CLASS", "A2"},
      {"DISPLAY", "CENTERLINE"},  {"TEXT_TAB_VIEWPORT", ""},   {"NOSUCH", ""},
      {"system", ""},             {"UNCON_EDGES", "FALSE"},    {"DISCIPLINE", ""},
  };
  // The product has no joint yet, so UNCON_EDGES is FALSE. Unknown and wrongly cased names give a
  // blank, not an error.
  for (const auto& [name, text] : cases) EXPECT_EQ(Value(product, name), text) << name;
  // The display word belongs to the manager's current display type and not to the product. The
  // suffix is cut off before the value is found, although TranslateDisplay itself refuses a name
  // with one.
  manager.displayType = MvVariableManager::kShading;
  EXPECT_EQ(Value(product, "DISPLAY#2"), "SHADING");
  product.systemClass = MvDef::eNoSystemClass;
  // A system class without a word leaves the variable's own name as the text, because the
  // translation starts from the name and overwrites it on success.
  EXPECT_EQ(Value(product, "SYSTYPE"), "SYSTYPE");
  product.setName.clear();
  EXPECT_EQ(Value(product, "SET"), "Other");
  PutCircular(product, 100);
  // The joint placed above is connected to nothing, which is what the variable reports.
  EXPECT_EQ(Value(product, "UNCON_EDGES"), "TRUE");
  product.material = 999;
  EXPECT_EQ(Value(product, "MATERIAL"), "");

  VDynamicGeometryProduct dynamic;
  dynamic.productSizeName = "FAN 1";
  EXPECT_EQ(Value(dynamic, "PRODCODE"), "FAN 1");
  EXPECT_EQ(dynamic.GetProductTypeTag(), "");
}

TEST_F(VariableValues, MaterialWordsAreReplacedInAnyCaseOfTheTable) {
  VProduct product;
  product.material = 0;
  std::string name;
  GetMaterialName(name, 0);
  // Initialize has stored this material's word with an empty text, so the table's name passes
  // through in its own case.
  EXPECT_EQ(Value(product, "MATERIAL"), name);
  std::string upper = name;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  manager.AddVarValue("MATERIAL", upper, "Own steel");
  // The product still yields the name in the table's case; the upper-case retry is what finds the
  // new text.
  EXPECT_EQ(Value(product, "MATERIAL"), "Own steel");
}

TEST_F(VariableValues, TheSetOfAPipingSystemIsItsPipeSeries) {
  // Project settings are shared by the whole process, so a full copy is taken here and put back at
  // the end. The checks in between must be of the EXPECT kind, since a failed ASSERT would leave
  // the test before the settings are restored.
  const MvProjectSettings saved = MvAcMain::ProjSettings();
  MvContextSystem heating;
  heating.systemName = "HS";
  heating.discipline = "Heating";
  heating.systemType = "Supply";
  heating.pipeSerie = "Steel S1";
  MvAcMain::ProjSettings().AddSystem(heating);
  VProduct product;
  product.systemName = "HS";
  product.setName = "Vexa";
  // The product is tied to the system by its name HS alone. The pipe series of that system then
  // takes precedence over the product's own set name.
  EXPECT_EQ(Value(product, "SET"), "Steel S1");
  MvAcMain::ProjSettings() = saved;
}

TEST_F(VariableValues, DesignationsAreRegisteredOnFirstUse) {
  VProduct product;
  product.maker = "MERVIK";
  product.model = "Unknown";
  product.productSizeName = "U 1";
  EXPECT_EQ(Value(product, "LITTERA"), "LIT");
  // The second request finds the record made by the first, so asking for a text repeatedly does
  // not grow the register.
  EXPECT_EQ(Value(product, "LITTERA"), "LIT");
  ASSERT_EQ(manager.GetDesignations().GetRecords().size(), 1u);
  EXPECT_EQ(Value(product, "LITT_ID"), "LITID");
  EXPECT_EQ(Value(product, "LITT_ID"), "LITID");
  // Littera and its identity live in one record, so the first request for LITT_ID fills in the
  // existing record instead of adding another.
  EXPECT_EQ(manager.GetDesignations().GetRecords().size(), 1u);
  manager.GetDesignations().AddLittera("VProduct", "MERVIK", "Known", MvDef::eExhaust, "SV");
  product.model = "Known";
  product.systemClass = MvDef::eExhaust;
  // Kind, maker, model and system class all match the record added above, so its designation is
  // returned in place of the default LIT.
  EXPECT_EQ(Value(product, "LITTERA"), "SV");
  // Generic products share one kind name.
  VGenericProduct generic;
  generic.maker = "MERVIK";
  generic.model = "Known";
  generic.systemClass = MvDef::eExhaust;
  manager.GetDesignations().AddLittera("VGenericProduct", "MERVIK", "Known", MvDef::eExhaust, "GV");
  EXPECT_EQ(Value(generic, "LITTERA"), "GV");
}

// Answers a fixed text and counts its calls.
class FixedQuery : public MvVariableManagerQuery {
 public:
  explicit FixedQuery(std::string answer) : answer(std::move(answer)) {}
  std::string GetValue(MvProduct*) override {
    ++calls;
    return answer;
  }
  std::string answer;
  int calls = 0;
};

TEST_F(VariableValues, QueriesAnswerBeforeTheBuiltInValues) {
  VProduct product;
  product.flow = 0.1;
  // The manager owns the query. The pointer is kept to read the call count and stays good as long
  // as this registration is not replaced.
  auto* query = new FixedQuery("supply");
  manager.AddQuery("FLOW", query);
  manager.AddVarValue("FLOW#2", "SUPPLY", "Tilluft");
  EXPECT_EQ(Value(product, "FLOW"), "supply");
  // A variant has no query of its own, so the one of FLOW is asked. Its answer then goes through
  // the words of FLOW#2: supply is not found as given, SUPPLY is, and the result is Tilluft.
  EXPECT_EQ(Value(product, "FLOW#2"), "Tilluft");
  // One call for each of the two requests shows that the answer is fetched anew and not kept.
  EXPECT_EQ(query->calls, 2);
  manager.AddQuery("TEXT_TAB_VIEWPORT", new FixedQuery("VP1"));
  EXPECT_EQ(Value(product, "TEXT_TAB_VIEWPORT"), "VP1");
}

TEST_F(VariableValues, DatumLevelsAskTheVariableOfTheMeasureUnit) {
  VProduct product;
  // No query is registered for the millimetre name yet, and there is no built-in level to fall
  // back on.
  EXPECT_EQ(Value(product, "DATUM_LEVEL#3"), "");
  manager.AddQuery("DATUM_LEVEL_MM", new FixedQuery("+12.500"));
  manager.AddQuery("DATUM_LEVEL_UPPERSIDE_MM", new FixedQuery("+13.000"));
  // The nested answer is taken as it is, without the value words of the outer name.
  manager.AddVarValue("DATUM_LEVEL#3", "+12.500", "replaced");
  // The suffix is dropped and the current unit appended, so DATUM_LEVEL#3 asks DATUM_LEVEL_MM.
  // Upper and lower side work the same way under their own names, so the lower side, having no
  // query, stays blank.
  EXPECT_EQ(Value(product, "DATUM_LEVEL#3"), "+12.500");
  EXPECT_EQ(Value(product, "DATUM_LEVEL_UPPERSIDE"), "+13.000");
  EXPECT_EQ(Value(product, "DATUM_LEVEL_LOWERSIDE"), "");
}

// A temporary installation whose database folder holds damper.qpd with one standard
// diagram under "SPM 200".
class DamperPosition : public VariableValues {
 protected:
  // The environment variable needs the folder's path, so install has to be declared before
  // installVariable: members are initialised in the order of declaration, whatever the order
  // written here.
  DamperPosition() : installVariable("CADHOST_INSTALL", install.path().string()) {
    std::filesystem::create_directories(install / "Db");
    diagram.SetPressure(0, 0.002, 2.0);
    diagram.SetPressure(90, 0.05, 2.0);
    // Called once both curves have been entered, because the order is worked out from the curves
    // present.
    diagram.InitializeCurveOrder();
  }
  // Kept out of the constructor so that a test can ask for the position while no file exists. The
  // library gets a copy of the diagram, which leaves the fixture's own for computing expectations.
  // A failed ASSERT here ends this helper but not the calling test.
  void WriteFile() {
    DamperDiagramLibrary library;
    library.Add("SPM 200", std::make_unique<MvStandardDiagram>(diagram));
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName((install / "Db" / "damper.qpd").c_str(), MvFileFiler::eWrite), MvDef::eOk);
    ASSERT_TRUE(WriteDamperData(library, filer));
  }
  static void Operate(MvProduct& product, double flow, double pressure) {
    product.productSizeName = "SPM 200";
    product.flow = flow;
    product.pressureDrop = pressure;
  }

  aerodux::test::TempDir install{"damper-install"};
  aerodux::test::ScopedEnv installVariable;
  MvStandardDiagram diagram;
};

TEST_F(DamperPosition, AProductWithoutDiagramTakesTheFilesDiagram) {
  WriteFile();
  VProduct product;
  Operate(product, 100, 100);
  // The expectation comes from the diagram held in memory, rounded to a whole number, so it also
  // proves that the curves survive writing and reading.
  const std::string expected = std::to_string(static_cast<int>(std::lround(diagram.GetDamperPosition(100, 100))));
  // Guards against an operating point outside the useful range, where a default of zero could
  // match by accident.
  ASSERT_NE(expected, "0");
  EXPECT_EQ(Value(product, "DAMPERPOS"), expected);
  // The lookup changes the product: the diagram found under its size name is now attached to it.
  ASSERT_NE(product.diagram, nullptr);
  EXPECT_EQ(product.diagram->IsKindOf(), MvDef::eStandardDiagram);
  // The product keeps it: the file is not needed again.
  std::filesystem::remove(install / "Db" / "damper.qpd");
  EXPECT_EQ(Value(product, "DAMPERPOS"), expected);
}

TEST_F(DamperPosition, NoFileNoEntryOrNoOperatingPointGivesNothing) {
  VProduct product;
  Operate(product, 100, 100);
  EXPECT_EQ(Value(product, "DAMPERPOS"), "");  // no file
  WriteFile();
  product.productSizeName = "SPM 315";
  // The file can be read now but holds no entry for this size, and a failed search must leave the
  // product without a diagram.
  EXPECT_EQ(Value(product, "DAMPERPOS"), "");
  EXPECT_EQ(product.diagram, nullptr);
  // Flow and pressure must both be above zero. Each pair breaks that for one of the two, once with
  // zero and once with a negative number.
  for (const auto& [flow, pressure] : {std::pair{0.0, 100.0}, {-1.0, 100.0}, {100.0, 0.0}, {100.0, -5.0}}) {
    VProduct other;
    Operate(other, flow, pressure);
    EXPECT_EQ(Value(other, "DAMPERPOS"), "") << flow << " " << pressure;
    // The entry for SPM 200 does exist, so a null diagram shows that the operating point is
    // checked before the file's diagram is attached.
    EXPECT_EQ(other.diagram, nullptr);
  }
}

}  // namespace
