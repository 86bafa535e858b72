// The variable manager's dictionary: the built-in variables, value words with their
// replacement texts and numbered variants, unit lists, queries and the words of
// enumerated values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvMaterials.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

// Google Test builds a new fixture object for each test, so every test here starts with its own
// manager already filled by Initialize, and words or queries added in one test do not reach the
// next. The class registry is different: it is process-wide and built once for the suite.
class VariableManager : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  VariableManager() { manager.Initialize(); }

  // Collects the words of a variable without their texts, as a set so that comparisons do not
  // depend on order. The result of GetVariable is dereferenced unchecked, so the name has to be
  // one that exists in the manager.
  std::set<std::string> Words(const std::string& name) const {
    std::set<std::string> words;
    for (const auto& [word, text] : manager.GetVariable(name)->values) words.insert(word);
    return words;
  }

  MvVariableManager manager;
};

// A query that counts the living objects of its kind.
class CountedQuery : public MvVariableManagerQuery {
 public:
  explicit CountedQuery(std::string answer) : answer(std::move(answer)) { ++living; }
  ~CountedQuery() override { --living; }
  std::string GetValue(MvProduct*) override { return answer; }
  // Shared by all instances, so it shows how many queries are alive whichever manager holds them.
  // Constructor and destructor keep it in balance, which lets a test prove a deletion without
  // touching the deleted object.
  static int living;
  std::string answer;
};
int CountedQuery::living = 0;

TEST_F(VariableManager, InitializeDefinesTheBuiltInVariablesWithTheirFlags) {
  // Each entry pairs a variable name with the flag it must have after Initialize. A built-in
  // variable that is added, removed or given another flag needs the same change here.
  const std::vector<std::pair<std::string, bool>> table = {
      {"SYSTEM", false},        {"SYSTYPE", true},           {"DISPLAY", true},
      {"CLASS", true},          {"SUPPLIER", false},         {"SET", false},
      {"PRODCODE", false},      {"DESCRIPTION", false},      {"FLOOR", false},
      {"STATUS", true},         {"LENGTH", false},           {"DIAMETER", false},
      {"HEIGHT", false},        {"WIDTH", false},            {"FLOW", false},
      {"VELOCITY", false},      {"POWER", false},            {"DAMPING", false},
      {"DAMPERPOS", false},     {"HANDLE", false},           {"ELEVATION", false},
      {"ELEV_UPPERSIDE", false}, {"ELEV_LOWERSIDE", false},  {"LITTERA", true},
      {"LITT_ID", true},        {"UNCON_EDGES", true},       {"MATERIAL", true},
      {"DESIGNSTATUS", true},   {"DIMSTATUS", true},         {"PRODUCTNO", false},
      {"CALCULATIONNO", false}, {"FLOWUNIT", false},         {"PRESSUREUNIT", false},
      {"VELOCITYUNIT", false},  {"MEASUREUNIT", false},      {"TEMPERATUREUNIT", false},
      {"INSULATION_CLASS", false}, {"INSULATION_TYPE", false}, {"KFACTOR", false},
      {"CUSTOM_STRING", false}, {"TEXT_TAB_VIEWPORT", false}, {"ID", false},
      {"SOUND", false},         {"PIECELABEL", true},        {"AUTOINSERTED", true},
      {"DISCIPLINE", true},     {"DATUM_LEVEL", false},      {"DATUM_LEVEL_UPPERSIDE", false},
      {"DATUM_LEVEL_LOWERSIDE", false},
  };
  // The size check rules out extra variables and the loop rules out absent ones. Together they pin
  // the exact set, which neither does alone.
  EXPECT_EQ(manager.GetVariables().size(), table.size());
  for (const auto& [name, flag] : table) {
    const MvVariable* variable = manager.GetVariable(name);
    ASSERT_NE(variable, nullptr) << name;
    EXPECT_EQ(variable->flag, flag) << name;
  }
  // Names are looked up case-sensitively, unlike the value words, which get a second try in upper
  // case.
  EXPECT_EQ(manager.GetVariable("system"), nullptr);
}

TEST_F(VariableManager, InitializeGivesTheValueWords) {
  // This is the list of replaceable words, not of all display types: TranslateDisplay also answers
  // JUNCTION for the value 11, and that word has no entry here.
  EXPECT_EQ(Words("DISPLAY"), (std::set<std::string>{"CENTERLINE", "PLANE", "SECTION", "ELEVATION", "SOLID", "TEXT",
                                                     "TEXTLINE", "HIDDEN", "LINING", "INSULATION", "DETAILS",
                                                     "SHADING"}));
  EXPECT_EQ(Words("SYSTYPE"), (std::set<std::string>{"SUPPLY", "EXHAUST", "OUTLET", "INLET", "RETURN", "SURPLUS",
                                                     "CIRCULATION", "SMOKE"}));
  EXPECT_EQ(Words("DESIGNSTATUS"), (std::set<std::string>{"NEW", "REMOVED", "EXISTING", "MOVED",
                                                          "ORIGINALPLACEMENT", "TEMPORARY"}));
  for (const char* name : {"STATUS", "UNCON_EDGES", "AUTOINSERTED"})
    EXPECT_EQ(Words(name), (std::set<std::string>{"TRUE", "FALSE"})) << name;
  EXPECT_EQ(Words("DIMSTATUS"), (std::set<std::string>{"UNLOCKED", "LOCKED"}));
  EXPECT_TRUE(Words("SYSTEM").empty());
  // An empty text means that no replacement has been set. GetVarValue then returns false and
  // leaves the word as it is, so a new manager shows the plain words.
  for (const auto& [word, text] : manager.GetVariable("SYSTYPE")->values) EXPECT_EQ(text, "") << word;

  // The country's material names with a to z upper-cased; other bytes stay.
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  std::set<std::string> upper;
  for (const auto& [id, name] : materials) {
    std::string word = name;
    // Only the 26 ASCII letters move, by the distance of 32 between the two cases. Calling toupper
    // instead could change bytes above 127 under some locales and give words that differ from the
    // manager's.
    for (char& c : word) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    upper.insert(word);
  }
  // Without this check an empty material table would let the next comparison pass on two empty
  // sets.
  ASSERT_FALSE(upper.empty());
  EXPECT_EQ(Words("MATERIAL"), upper);
  // The disciplines inside the discipline groups.
  EXPECT_EQ(Words("DISCIPLINE"), (std::set<std::string>{"Ventilation", "Coldwater", "Varmwater", "VVC", "Sprinkler",
                                                        "Heating", "Cooling", "Drainage", "Sewage"}));
}

// The German materials hold a code-page letter, which upper-casing leaves as it is; the
// replacement still finds the word from the table's own case.
TEST_F(VariableManager, DISABLED_DE) {
  // The DISABLED_ prefix keeps this test out of an ordinary run, where another country may be set.
  // The assertion stops it at once if the country is wrong, since the words below exist in the
  // German table.
  ASSERT_EQ(MvRegUnits::GetCountryName(), "DE");
  const std::set<std::string> words = Words("MATERIAL");
  // The literal is split after \xDC because a hex escape takes all hex digits that follow. Written
  // in one piece, the F and E of the next letters would become part of the escape.
  EXPECT_EQ(words.count("GALVANIZED (DRUCKST\xDC" "FE 1/4)"), 1u);
  manager.AddVarValue("MATERIAL", "GALVANIZED (DRUCKST\xDC" "FE 1/4)", "Z275");
  std::string text = "MATERIAL";
  ASSERT_TRUE(MvVariableManager::TranslateMaterial(text, MvDef::Material(12)));
  EXPECT_EQ(text, "Galvanized (DRUCKST\xDC" "FE 1/4)");
  // The text now holds the table's mixed case, which is not a stored word. The retry raises a to
  // z, keeps the byte DC and so arrives at the word stored above.
  EXPECT_TRUE(manager.GetVarValue("MATERIAL", text));
  EXPECT_EQ(text, "Z275");
  text = "galvanized (druckst\xFC" "fe 1/4)";  // the code page's own small letter is no a to z
  // Upper-casing leaves the byte FC alone, so the retry looks for a word with FC while the stored
  // one has DC, and nothing matches.
  EXPECT_FALSE(manager.GetVarValue("MATERIAL", text));
}

TEST(VariableManagerCountry, MaterialWordsOfAGermanInstallation) {
  std::string output;
  // The two names correspond to the suite and the ending of DISABLED_DE above. The output is
  // captured so that a failure there can be read in this test's message.
  EXPECT_TRUE(aerodux::test::RunInCountry("VariableManager", "DE", &output)) << output;
}

TEST_F(VariableManager, UnitListsStartWithTheCurrentUnit) {
  for (const auto& [name, quantity] : std::vector<std::pair<std::string, std::string>>{
           {"ELEVATION", "measure"},
           {"ELEV_UPPERSIDE", "measure"},
           {"ELEV_LOWERSIDE", "measure"},
           {"FLOW", "flow"},
           {"DAMPING", "pressure"},
           {"DATUM_LEVEL", "measure"},
           {"DATUM_LEVEL_UPPERSIDE", "measure"},
           {"DATUM_LEVEL_LOWERSIDE", "measure"}}) {
    std::vector<std::string> names;
    MvRegUnits::GetUnitNames(quantity, names);
    ASSERT_FALSE(names.empty()) << quantity;
    // The first entry has the label Current and an empty second part, so it names no fixed unit.
    // The others use the unit name for both parts, in the order GetUnitNames gives them.
    std::vector<std::pair<std::string, std::string>> expected = {{"Current", ""}};
    for (const std::string& unit : names) expected.emplace_back(unit, unit);
    EXPECT_EQ(manager.GetVariable(name)->units, expected) << name;
  }
  EXPECT_TRUE(manager.GetVariable("VELOCITY")->units.empty());
  // A second Initialize rebuilds the lists instead of growing them.
  const auto before = manager.GetVariable("FLOW")->units;
  manager.Initialize();
  // The list from before has to be a copy, as it is here. A reference into the manager would
  // compare the rebuilt list with itself and pass even if the units had doubled.
  EXPECT_EQ(manager.GetVariable("FLOW")->units, before);
  manager.AddUnit("FLOW", "l/s", "Litres");
  EXPECT_EQ(manager.GetVariable("FLOW")->units.back(), (std::pair<std::string, std::string>{"l/s", "Litres"}));
  // Adding units to an unknown name is silently ignored. It must not create the variable as a side
  // effect, which the null check below confirms.
  manager.AddUnit("NOSUCH", "a", "b");
  manager.AddUnitsToVariable("NOSUCH", "flow");
  EXPECT_EQ(manager.GetVariable("NOSUCH"), nullptr);
}

TEST_F(VariableManager, ASecondInitializeKeepsUserVariablesAndResetsBuiltInTexts) {
  // AddVariable returns a pointer to the stored variable, so the word is written straight into the
  // manager's own entry.
  manager.AddVariable("OWN", true)->values["ONE"] = "Uno";
  manager.AddVarValue("SYSTYPE", "SUPPLY", "Tilluft");
  manager.AddVarValue("SYSTYPE", "EXTRA", "Extra");
  MvVariable* system = manager.AddVariable("SYSTEM", true);
  EXPECT_FALSE(system->flag);  // an existing variable keeps its flag
  // Initialize works on top of what is there. It sets the built-in words back to an empty text but
  // does not clear the value maps, so SUPPLY loses Tilluft while the added word EXTRA and the
  // variable OWN survive.
  manager.Initialize();
  ASSERT_NE(manager.GetVariable("OWN"), nullptr);
  EXPECT_EQ(manager.GetVariable("OWN")->values.at("ONE"), "Uno");
  EXPECT_TRUE(manager.GetVariable("OWN")->flag);
  EXPECT_EQ(manager.GetVariable("SYSTYPE")->values.at("SUPPLY"), "");
  EXPECT_EQ(manager.GetVariable("SYSTYPE")->values.at("EXTRA"), "Extra");
}

TEST_F(VariableManager, NumberedVariantsHaveTheirOwnTexts) {
  manager.AddVarValue("SYSTYPE#2", "SUPPLY", "Tilluft");
  const MvVariable* variant = manager.GetVariable("SYSTYPE#2");
  ASSERT_NE(variant, nullptr);
  EXPECT_TRUE(variant->flag);
  // Creating the variant takes over the flag of SYSTYPE but not its words: the map holds just the
  // SUPPLY added above, not the eight system types.
  EXPECT_EQ(variant->values.size(), 1u);
  EXPECT_TRUE(variant->units.empty());
  std::string text = "SUPPLY";
  EXPECT_TRUE(manager.GetVarValue("SYSTYPE#2", text));
  EXPECT_EQ(text, "Tilluft");
  text = "SUPPLY";
  // The base still has SUPPLY with an empty text, so a text set for the variant does not leak back
  // into it.
  EXPECT_FALSE(manager.GetVarValue("SYSTYPE", text));
  EXPECT_EQ(text, "SUPPLY");
  // The variant of a variable that does not exist is not made.
  manager.AddVarValue("NOSUCH#2", "A", "B");
  EXPECT_EQ(manager.GetVariable("NOSUCH#2"), nullptr);
  // Of two suffixes the first "#" separates the base.
  manager.AddVarValue("FLOW#2#3", "A", "B");
  // The base is FLOW, which exists, so the variable is made under its full name with both
  // suffixes. Splitting at the last # would look for a base FLOW#2, which does not exist.
  ASSERT_NE(manager.GetVariable("FLOW#2#3"), nullptr);
  EXPECT_FALSE(manager.GetVariable("FLOW#2#3")->flag);
}

TEST_F(VariableManager, ValueWordReplacement) {
  struct Case {
    const char* word;       // stored under SYSTYPE
    const char* stored;     // its replacement text
    const char* text;       // the text replaced
    bool replaced;
    const char* result;
  };
  const Case cases[] = {
      {"SUPPLY", "Tilluft", "SUPPLY", true, "Tilluft"},
      {"SUPPLY", " ", "SUPPLY", true, ""},           // one blank removes the word
      {"SUPPLY", "", "SUPPLY", false, "SUPPLY"},     // an empty text leaves it
      {"SUPPLY", "Tilluft", "Supply", true, "Tilluft"},  // the upper-case retry
      {"SUPPLY", "Tilluft", "supply", true, "Tilluft"},
      {"SUPPLY", "Tilluft", "SUPPLY ", false, "SUPPLY "},
      {"Supply", "Mixed", "Supply", true, "Mixed"},  // the text as given is tried first
      {"SUPPLY", "Tilluft", "", false, ""},
  };
  for (const Case& c : cases) {
    // Each case gets a new manager without Initialize, so the word under test is the only one
    // stored. Otherwise the built-in SUPPLY could answer in its place.
    MvVariableManager own;
    own.AddVariable("SYSTYPE", true);
    own.AddVarValue("SYSTYPE", c.word, c.stored);
    std::string text = c.text;
    EXPECT_EQ(own.GetVarValue("SYSTYPE", text), c.replaced) << c.word << "/" << c.text;
    EXPECT_EQ(text, c.result) << c.word << "/" << c.text;
  }
  std::string text = "SUPPLY";
  EXPECT_FALSE(manager.GetVarValue("NOSUCH", text));
  manager.AddVarValue("SYSTYPE", "SUPPLY", "Tilluft");
  // Deleting removes the word itself, whereas setting an empty text keeps it listed without a
  // replacement.
  manager.DeleteVarValue("SYSTYPE", "SUPPLY");
  EXPECT_EQ(manager.GetVariable("SYSTYPE")->values.count("SUPPLY"), 0u);
  manager.DeleteVarValue("NOSUCH", "SUPPLY");
  manager.ClearVarValues("SYSTYPE");
  // Clearing empties the words but keeps the variable, since GetVariable still finds it.
  // RemoveVariables below drops the built-in variables too.
  EXPECT_TRUE(manager.GetVariable("SYSTYPE")->values.empty());
  manager.ClearVarValues("NOSUCH");
  manager.RemoveVariables();
  EXPECT_TRUE(manager.GetVariables().empty());
}

TEST(VariableTranslation, WordsOfEnumeratedValues) {
  using M = MvVariableManager;
  struct Case {
    const char* name;  // the text on entry
    // A plain function pointer is enough because the lambdas below capture nothing. They take an
    // int and cast it to the enumeration, so values outside the enumerators can be tried as well.
    bool (*translate)(std::string&, int);
    int value;
    bool answer;
    const char* text;
  };
  const auto systemClass = [](std::string& t, int v) { return M::TranslateSystemClass(t, MvDef::SystemClass(v)); };
  const auto display = [](std::string& t, int v) { return M::TranslateDisplay(t, M::DisplayType(v)); };
  const auto design = [](std::string& t, int v) { return M::TranslateDesignStatus(t, MvDef::DesignStatus(v)); };
  const auto dimension = [](std::string& t, int v) {
    return M::TranslateDimensionStatus(t, MvDef::DimensionStatus(v));
  };
  const auto status = [](std::string& t, int v) { return M::TranslateStatus(t, v); };
  const auto autoText = [](std::string& t, int v) { return M::TranslateAutoTextStatus(t, MvDef::AutoTextStatus(v)); };
  const auto material = [](std::string& t, int v) { return M::TranslateMaterial(t, MvDef::Material(v)); };
  // The case table keeps a pointer to this string's characters, so the string has to outlive the
  // table and stay unchanged after it is built.
  std::string steel;
  GetMaterialName(steel, 0);
  ASSERT_FALSE(steel.empty());
  // The answer tells whether the name was the right one, not whether the value had a word. SYSTYPE
  // with 8 gives true and keeps the name as text, while FLOW gives false. Material differs: an
  // unknown number such as 999 empties the text. A suffix is not stripped here, so DISPLAY#2 is
  // refused.
  const Case cases[] = {
      {"SYSTYPE", systemClass, 0, true, "SUPPLY"},
      {"SYSTYPE", systemClass, 7, true, "SMOKE"},
      {"SYSTYPE", systemClass, 8, true, "SYSTYPE"},
      {"SYSTYPE", systemClass, -1, true, "SYSTYPE"},
      {"FLOW", systemClass, 0, false, "FLOW"},
      {"DISPLAY", display, 11, true, "JUNCTION"},
      {"DISPLAY", display, 12, true, "SHADING"},
      {"DISPLAY", display, 13, true, "DISPLAY"},
      {"FLOW", display, 0, false, "FLOW"},
      {"DISPLAY#2", display, 0, false, "DISPLAY#2"},
      {"DESIGNSTATUS", design, 4, true, "ORIGINALPLACEMENT"},
      {"DESIGNSTATUS", design, 6, true, "DESIGNSTATUS"},
      {"DIMSTATUS", dimension, 0, true, "UNLOCKED"},
      {"DIMSTATUS", dimension, 1, true, "LOCKED"},
      {"DIMSTATUS", dimension, 2, true, "DIMSTATUS"},
      {"STATUS", status, 0, true, "FALSE"},
      {"STATUS", status, -3, true, "TRUE"},
      {"status", status, 0, false, "status"},
      {"AUTOTEXTSTATUS", autoText, 2, true, "When changed"},
      {"AUTOTEXTSTATUS", autoText, 3, true, "AUTOTEXTSTATUS"},
      {"MATERIAL", material, 0, true, steel.c_str()},
      {"MATERIAL", material, 999, true, ""},
      {"SYSTYPE", material, 0, false, "SYSTYPE"},
  };
  for (const Case& c : cases) {
    std::string text = c.name;
    EXPECT_EQ(c.translate(text, c.value), c.answer) << c.name << " " << c.value;
    EXPECT_EQ(text, c.text) << c.name << " " << c.value;
  }
  std::string text = "ANYTHING";
  // This translation does not look at the text on entry. ANYTHING is accepted and overwritten, so
  // the caller has to choose the variable beforehand.
  EXPECT_TRUE(M::TranslateAutoInserted(text, true));
  EXPECT_EQ(text, "TRUE");
  EXPECT_TRUE(M::TranslateAutoInserted(text, false));
  EXPECT_EQ(text, "FALSE");
}

TEST_F(VariableManager, QueriesAreSharedByCopiesAndDeletedByTheLastHolder) {
  // The counter outlives a single test, so a query left over from elsewhere would shift all the
  // counts below.
  ASSERT_EQ(CountedQuery::living, 0);
  // The manager takes ownership on registration. This pointer is good until the query is replaced
  // below and must not be used after that.
  auto* first = new CountedQuery("1");
  manager.AddQuery("FLOW", first);
  EXPECT_EQ(manager.GetQuery("FLOW"), first);
  EXPECT_EQ(manager.GetQuery("FLOW#2"), nullptr);  // registered under the base name only
  // Replacing the query deletes the old one.
  manager.AddQuery("FLOW", new CountedQuery("2"));
  EXPECT_EQ(CountedQuery::living, 1);
  {
    // Copying the manager shares the query objects rather than cloning them, hence the same
    // pointer on both sides. A later replacement in one manager leaves the other's entry alone.
    MvVariableManager copy = manager;
    EXPECT_EQ(copy.GetQuery("FLOW"), manager.GetQuery("FLOW"));
    manager.AddQuery("FLOW", new CountedQuery("3"));
    EXPECT_EQ(CountedQuery::living, 2);  // the copy still holds "2"
    // A null product is fine here because the query answers before any built-in value would read
    // the product.
    EXPECT_EQ(copy.GetVarValue(nullptr, "FLOW"), "2");
    // Registering the object another manager holds joins its share.
    MvVariableManager other;
    // Only a raw pointer is passed, yet the two managers must end up with one common count.
    // Separate counts would delete the object twice.
    other.AddQuery("SYSTEM", copy.GetQuery("FLOW"));
    copy.RemoveQuery("FLOW");
    // The two living queries are "2", now held by other alone, and "3", held by the fixture's
    // manager. Leaving the block ends other and brings the count down to one.
    EXPECT_EQ(CountedQuery::living, 2);
    EXPECT_EQ(other.GetVarValue(nullptr, "SYSTEM"), "2");
  }
  EXPECT_EQ(CountedQuery::living, 1);
  // Registering a held query again keeps it alive.
  manager.AddQuery("FLOW", manager.GetQuery("FLOW"));
  // Old and new are the same object here. Releasing the old entry before taking the new share
  // would delete the query that is being registered.
  EXPECT_EQ(CountedQuery::living, 1);
  EXPECT_EQ(manager.GetVarValue(nullptr, "FLOW"), "3");
  // Registering null amounts to removing the query, and as the manager was the last holder the
  // object goes as well.
  manager.AddQuery("FLOW", nullptr);
  EXPECT_EQ(manager.GetQuery("FLOW"), nullptr);
  EXPECT_EQ(CountedQuery::living, 0);
  manager.RemoveQuery("NOSUCH");
  manager.AddQuery("SOUND", new CountedQuery("4"));
  {
    // The move hands the query over, so it dies with moved at the end of the block although the
    // fixture's manager still exists.
    MvVariableManager moved = std::move(manager);
    EXPECT_EQ(moved.GetVarValue(nullptr, "SOUND"), "4");
  }
  EXPECT_EQ(CountedQuery::living, 0);
}

}  // namespace
