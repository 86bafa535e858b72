/*
 * Defines the variables that patterns can name, with their value words, units and queries, and
 * turns coded values into shown text. Initialize creates the variables first and then attaches
 * words and units, because both are dropped for an unknown name. A Translate method turns a
 * variable's name into the word of a coded value, and GetVarValue can then swap that word for its
 * replacement text. Where both sides use one word table, the stored word and the translated word
 * are spelled alike.
 */
#include "room_text/MvVariableManager.h"

#include <array>
#include <memory>
#include <vector>

#include "object/MvObjectClass.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

struct BuiltInVariable {
  const char* name;
  bool flag;
};

// In the order Initialize defines them.
constexpr std::array<BuiltInVariable, 49> kBuiltInVariables = {{
    {"SYSTEM", false},          {"SYSTYPE", true},           {"DISPLAY", true},
    {"CLASS", true},            {"SUPPLIER", false},         {"SET", false},
    {"PRODCODE", false},        {"DESCRIPTION", false},      {"FLOOR", false},
    {"STATUS", true},           {"LENGTH", false},           {"DIAMETER", false},
    {"HEIGHT", false},          {"WIDTH", false},            {"FLOW", false},
    {"VELOCITY", false},        {"POWER", false},            {"DAMPING", false},
    {"DAMPERPOS", false},       {"HANDLE", false},           {"ELEVATION", false},
    {"ELEV_UPPERSIDE", false},  {"ELEV_LOWERSIDE", false},   {"LITTERA", true},
    {"LITT_ID", true},          {"UNCON_EDGES", true},       {"MATERIAL", true},
    {"DESIGNSTATUS", true},     {"DIMSTATUS", true},         {"PRODUCTNO", false},
    {"CALCULATIONNO", false},   {"FLOWUNIT", false},         {"PRESSUREUNIT", false},
    {"VELOCITYUNIT", false},    {"MEASUREUNIT", false},      {"TEMPERATUREUNIT", false},
    {"INSULATION_CLASS", false}, {"INSULATION_TYPE", false}, {"KFACTOR", false},
    {"CUSTOM_STRING", false},   {"TEXT_TAB_VIEWPORT", false}, {"ID", false},
    {"SOUND", false},           {"PIECELABEL", true},        {"AUTOINSERTED", true},
    {"DISCIPLINE", true},       {"DATUM_LEVEL", false},      {"DATUM_LEVEL_UPPERSIDE", false},
    {"DATUM_LEVEL_LOWERSIDE", false},
}};

// The position of a word in these tables is the value that selects it, so 0 is SUPPLY and 7 is
// SMOKE; inserting a word in the middle shifts every later one.
constexpr std::array<const char*, 8> kSystemClassWords = {"SUPPLY", "EXHAUST", "OUTLET",      "INLET",
                                                          "RETURN", "SURPLUS", "CIRCULATION", "SMOKE"};
// JUNCTION (11) is a word of the drawing types but no value word of DISPLAY.
constexpr std::array<const char*, 13> kDisplayWords = {
    "CENTERLINE", "PLANE",  "SECTION",    "ELEVATION", "SOLID",    "TEXT",   "TEXTLINE",
    "HIDDEN",     "LINING", "INSULATION", "DETAILS",   "JUNCTION", "SHADING"};
constexpr std::array<const char*, 6> kDesignStatusWords = {"NEW",   "REMOVED",           "EXISTING",
                                                           "MOVED", "ORIGINALPLACEMENT", "TEMPORARY"};
constexpr std::array<const char*, 2> kDimensionStatusWords = {"UNLOCKED", "LOCKED"};
constexpr std::array<const char*, 3> kAutoTextStatusWords = {"Always", "Never", "When changed"};

// The translation rule: the operation's own name in text takes the value's word, a value
// without a word leaving the name; another name is left alone.
template <std::size_t N>
bool Translate(std::string& text, const char* ownName, int value, const std::array<const char*, N>& words) {
  // True tells that the name matched, not that a word was found: SYSTYPE with value 1 becomes
  // EXHAUST, while value 8 leaves SYSTYPE and still answers true.
  if (text != ownName) return false;
  if (value >= 0 && value < static_cast<int>(N)) text = words[static_cast<std::size_t>(value)];
  return true;
}

template <std::size_t N>
void AddWords(MvVariableManager& manager, const char* name, const std::array<const char*, N>& words) {
  for (const char* word : words) manager.AddVarValue(name, word, std::string());
}

// The replacement text of the word under the variable, applied to text; false when the
// variable lacks the word or its text is empty.
bool Replace(const MvVariable& variable, const std::string& word, std::string& text) {
  // Word and text may be the same string, as GetVarValue passes them, so the lookup must finish
  // before text is written.
  const auto found = variable.values.find(word);
  if (found == variable.values.end() || found->second.empty()) return false;
  // A single blank is how a word is made to show nothing, since an empty stored text means no
  // replacement.
  text = found->second == " " ? std::string() : found->second;
  return true;
}

}  // namespace

// Running this again on a filled manager keeps flags and extra words but resets the texts of the
// built-in words to empty, since AddVarValue overwrites. Replacement texts must therefore be added
// afterwards.
void MvVariableManager::Initialize() {
  for (const BuiltInVariable& variable : kBuiltInVariables) AddVariable(variable.name, variable.flag);
  for (std::size_t type = 0; type < kDisplayWords.size(); ++type) {
    // The word stays in the table so that SHADING keeps position 12; TranslateDisplay can still
    // give JUNCTION.
    if (type != kJunction) AddVarValue("DISPLAY", kDisplayWords[type], std::string());
  }
  AddWords(*this, "SYSTYPE", kSystemClassWords);
  AddWords(*this, "UNCON_EDGES", std::array<const char*, 2>{"TRUE", "FALSE"});
  AddWords(*this, "STATUS", std::array<const char*, 2>{"FALSE", "TRUE"});
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  // Stored in upper case, which lets the second lookup of GetVarValue find a material name written
  // in another case.
  for (const auto& [id, name] : materials) AddVarValue("MATERIAL", ToUpperAscii(name), std::string());
  AddWords(*this, "DESIGNSTATUS", kDesignStatusWords);
  AddWords(*this, "DIMSTATUS", kDimensionStatusWords);
  AddWords(*this, "AUTOINSERTED", std::array<const char*, 2>{"TRUE", "FALSE"});
  for (const char* name : {"ELEVATION", "ELEV_LOWERSIDE", "ELEV_UPPERSIDE"}) AddUnitsToVariable(name, "measure");
  AddUnitsToVariable("FLOW", "flow");
  AddUnitsToVariable("DAMPING", "pressure");
  for (const char* name : {"DATUM_LEVEL", "DATUM_LEVEL_LOWERSIDE", "DATUM_LEVEL_UPPERSIDE"})
    AddUnitsToVariable(name, "measure");
  // The discipline names: those of the classes two levels below the discipline base (the
  // disciplines inside the groups), in registry order.
  if (MvDisciplineBase::gpDesc == nullptr) return;
  std::vector<MvObjectClass*> classes;
  MvDisciplineBase::gpDesc->GetChildrenAtLevel(1, classes);
  for (MvObjectClass* descriptor : classes) {
    // An object is made only to ask its discipline name, and is deleted at the end of each round.
    const std::unique_ptr<MvObject> object(descriptor->CreateMvObject());
    const MvDisciplineBase* discipline = MvDisciplineBase::Cast(object.get());
    if (discipline == nullptr) continue;
    const std::string name = discipline->queryDiscipline();
    if (!name.empty()) AddVarValue("DISCIPLINE", name, std::string());
  }
}

// An existing variable is returned with its flag, words and units unchanged; the flag argument
// counts only for a new one.
MvVariable* MvVariableManager::AddVariable(const std::string& name, bool flag) {
  const auto [position, inserted] = variables.try_emplace(name);
  if (inserted) position->second.flag = flag;
  return &position->second;
}

MvVariable* MvVariableManager::GetVariable(const std::string& name) {
  const auto found = variables.find(name);
  return found == variables.end() ? nullptr : &found->second;
}

const MvVariable* MvVariableManager::GetVariable(const std::string& name) const {
  const auto found = variables.find(name);
  return found == variables.end() ? nullptr : &found->second;
}

void MvVariableManager::AddVarValue(const std::string& name, const std::string& valueWord, const std::string& text) {
  MvVariable* variable = GetVariable(name);
  if (variable == nullptr) {
    // A suffixed name such as FLOW#2 is created on its first value when FLOW exists. It takes the
    // flag of FLOW but starts without its words and units; an unknown name without # is ignored.
    const std::size_t suffix = name.find('#');
    if (suffix == std::string::npos) return;
    const MvVariable* base = GetVariable(name.substr(0, suffix));
    if (base == nullptr) return;
    variable = AddVariable(name, base->flag);
  }
  variable->values.insert_or_assign(valueWord, text);
}

void MvVariableManager::DeleteVarValue(const std::string& name, const std::string& valueWord) {
  if (MvVariable* variable = GetVariable(name)) variable->values.erase(valueWord);
}

void MvVariableManager::ClearVarValues(const std::string& name) {
  if (MvVariable* variable = GetVariable(name)) variable->values.clear();
}

void MvVariableManager::AddUnit(const std::string& name, const std::string& unitText, const std::string& unitName) {
  if (MvVariable* variable = GetVariable(name)) variable->units.emplace_back(unitText, unitName);
}

void MvVariableManager::AddUnitsToVariable(const std::string& name, const std::string& quantity) {
  MvVariable* variable = GetVariable(name);
  if (variable == nullptr) return;
  std::vector<std::string> names;
  MvRegUnits::GetUnitNames(quantity, names);
  // The list is rebuilt, so units appended earlier by AddUnit are lost. "Current" with an empty
  // unit name comes first, so two unit names give three entries.
  variable->units.clear();
  variable->units.emplace_back("Current", std::string());
  for (const std::string& unit : names) variable->units.emplace_back(unit, unit);
}

// Takes over the raw pointer, so the query must be allocated with new and not deleted by the
// caller. A query replaced under the name is deleted once no manager holds it.
void MvVariableManager::AddQuery(const std::string& name, MvVariableManagerQuery* query) {
  if (query == nullptr) {
    RemoveQuery(name);
    return;
  }
  // A query another manager holds already is shared with it, never owned twice.
  std::shared_ptr<MvVariableManagerQuery> shared = query->weak_from_this().lock();
  // The lock is empty for a query that no shared pointer owns yet. Only then is an owner made,
  // since a second independent one would delete the query twice.
  if (shared == nullptr) shared.reset(query);
  queries.insert_or_assign(name, std::move(shared));
}

MvVariableManagerQuery* MvVariableManager::GetQuery(const std::string& name) const {
  const auto found = queries.find(name);
  return found == queries.end() ? nullptr : found->second.get();
}

void MvVariableManager::RemoveQuery(const std::string& name) { queries.erase(name); }

// Tries the word as given and then in upper case: when "Supply" has no text of its own, that of
// SUPPLY applies. An exact word with an empty text also leads to the second lookup. On false, text
// is unchanged.
bool MvVariableManager::GetVarValue(const std::string& name, std::string& text) const {
  const MvVariable* variable = GetVariable(name);
  if (variable == nullptr) return false;
  if (Replace(*variable, text, text)) return true;
  const std::string upper = ToUpperAscii(text);
  return upper != text && Replace(*variable, upper, text);
}

bool MvVariableManager::TranslateSystemClass(std::string& text, MvDef::SystemClass value) {
  return Translate(text, "SYSTYPE", value, kSystemClassWords);
}

bool MvVariableManager::TranslateDisplay(std::string& text, DisplayType value) {
  return Translate(text, "DISPLAY", value, kDisplayWords);
}

bool MvVariableManager::TranslateMaterial(std::string& text, MvDef::Material value) {
  if (text != "MATERIAL") return false;
  GetMaterialName(text, value);
  return true;
}

bool MvVariableManager::TranslateDesignStatus(std::string& text, MvDef::DesignStatus value) {
  return Translate(text, "DESIGNSTATUS", value, kDesignStatusWords);
}

bool MvVariableManager::TranslateDimensionStatus(std::string& text, MvDef::DimensionStatus value) {
  return Translate(text, "DIMSTATUS", value, kDimensionStatusWords);
}

// Any value but 0 gives TRUE, negative ones too, so there is no range to check.
bool MvVariableManager::TranslateStatus(std::string& text, int value) {
  if (text != "STATUS") return false;
  text = value == 0 ? "FALSE" : "TRUE";
  return true;
}

// Value 2 gives "When changed"; a value outside 0 to 2 leaves the name in place.
bool MvVariableManager::TranslateAutoTextStatus(std::string& text, MvDef::AutoTextStatus value) {
  return Translate(text, "AUTOTEXTSTATUS", value, kAutoTextStatusWords);
}

bool MvVariableManager::TranslateAutoInserted(std::string& text, bool value) {
  text = value ? "TRUE" : "FALSE";
  return true;
}
