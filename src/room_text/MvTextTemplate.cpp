/*
 * Turns text patterns into product texts and files the configuration behind them. To choose a
 * pattern, a product is mapped to a directive by its class, the directive is linked to a pattern
 * name, and the name finds the pattern. Evaluation joins the pattern's items, literals as they
 * stand and variables through the variable manager, whose display type is set first and is state
 * shared by all evaluations. Reading a file fills a separate template and moves it over this one
 * at the end, which invalidates pattern pointers handed out earlier.
 */
#include "room_text/MvTextTemplate.h"

#include <cstddef>
#include <iterator>

#include "dataproduct/VGenericProduct.h"
#include "filing/MvFileFiler.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "room_text/MvRecordSet.h"
#include "room_text/MvSubClasses.h"
#include "room_text/MvTemplateFiling.h"
#include "settings/MvInstallation.h"

namespace {

constexpr const char* kTag = "MvTeTemp";
constexpr int kVersion = 1;

constexpr const char* kBuiltInDirectives[] = {
    "Circular Straight",    "Circular Damper",    "Circular Silencer", "Rectangular Straight",
    "Rectangular Damper",   "Rectangular Silencer", "Flat Oval Straight", "Terminal",
    "Other",                "Flowtext",           "Radiator",          "Coil",
};

// The directive of a product by its class, the first rule that holds deciding; the
// generic products, the air devices and the rest follow these.
struct DirectiveRule {
  const char* className;
  const char* directive;
};
constexpr DirectiveRule kDirectiveRules[] = {
    {"VCircStraight", "Circular Straight"},     {"VCircDamper", "Circular Damper"},
    {"VCircSilencer", "Circular Silencer"},     {"VCircBendSilencer", "Circular Silencer"},
    {"VRectCircSilencer", "Circular Silencer"}, {"VRectStraight", "Rectangular Straight"},
    {"VRectDamper", "Rectangular Damper"},      {"VRectSilencer", "Rectangular Silencer"},
    {"VRectBendSilencer", "Rectangular Silencer"}, {"VFlatOvalStraight", "Flat Oval Straight"},
    {"VTerminal", "Terminal"},                  {"VRadiator", "Radiator"},
    {"VCoil", "Coil"},
};

bool IsOfClass(MvProduct* product, const char* className) {
  const MvObjectClass* cls = product->IsA();
  return cls != nullptr && cls->IsA(MvObjectClass::Get(className));
}

// The class rules come before the generic cast, so a generic product matching one of them takes
// the fixed directive and its own product type is ignored. A product type is returned as it
// stands; GetPatternFromDirective answers null when it is empty or unlinked.
std::string DirectiveOf(MvProduct* product) {
  for (const DirectiveRule& rule : kDirectiveRules) {
    if (IsOfClass(product, rule.className)) return rule.directive;
  }
  if (const VGenericProduct* generic = VGenericProduct::Cast(product)) return generic->productType;
  return product->IsAirDevice() ? "Terminal" : "Other";
}

}  // namespace

MvTextTemplate::MvTextTemplate() {
  variableManager.Initialize();
  directives.insert(std::begin(kBuiltInDirectives), std::end(kBuiltInDirectives));
  AddSubClasses();
}

void MvTextTemplate::Initialize(const std::string& fileName) {
  variableManager.GetDesignations().SetFileName(fileName);
}

void MvTextTemplate::CreateDefaults() {
  // Removing the variables first drops words and suffixed variables added later; Initialize alone
  // would keep them.
  variableManager.RemoveVariables();
  patterns.clear();
  variableManager.Initialize();
}

void MvTextTemplate::AddSubClasses() {
  MvFileFiler filer;
  const std::string path = MvInstallation::DatabaseDir() + "\\subClasses.qpd";
  if (filer.SetFileName(path.c_str(), MvFileFiler::eRead) != MvDef::eOk) return;
  MvSubClasses subClasses;
  subClasses.InFields(&filer);
  for (const MvSubClasses::Record& record : subClasses.records) directives.insert(record.subClassName);
}

MvTextPattern* MvTextTemplate::GetPattern(MvProduct* product) {
  return product == nullptr ? nullptr : GetPatternFromDirective(DirectiveOf(product));
}

MvTextPattern* MvTextTemplate::GetPattern(const std::string& name, bool create) {
  auto it = patterns.find(name);
  if (it == patterns.end()) {
    if (!create) return nullptr;
    it = patterns.emplace(name, MvTextPattern()).first;
  }
  // Set on every lookup, not just on creation, because the name is public and must equal the map
  // key.
  it->second.name = name;
  return &it->second;
}

MvTextPattern* MvTextTemplate::GetPatternFromDirective(const std::string& directive) {
  if (directive.empty()) return nullptr;
  const auto link = directiveLinks.find(directive);
  return link == directiveLinks.end() ? nullptr : GetPattern(link->second, true);
}

void MvTextTemplate::GetPatternNames(std::set<std::string>& names) const {
  for (const auto& [name, pattern] : patterns) names.insert(name);
}

// Each map keeps its first entry independently: linking P to A and then P to B leaves P with A,
// but both A and B lead to P.
void MvTextTemplate::AddLink(const std::string& patternName, const std::string& directive) {
  patternLinks.emplace(patternName, directive);
  directiveLinks.emplace(directive, patternName);
}

std::string MvTextTemplate::GetTextName(MvProduct* product, MvVariableManager::DisplayType displayType) {
  // A template without patterns has none of the product's class either; it is not reset,
  // so the replacement texts read from a file stay.
  if (product == nullptr || product->IsA() == nullptr) return {};
  const auto it = patterns.find(product->IsA()->GetName());
  if (it == patterns.end()) return {};
  variableManager.displayType = displayType;
  std::string text;
  for (const auto& item : it->second.GetItems()) {
    text += MvTextPattern::IsVariable(*item) ? variableManager.GetVarValue(product, item->text) : item->text;
  }
  return text;
}

void MvTextTemplate::GetTextRows(MvProduct* product, const MvTextPattern& pattern, std::vector<std::string>& rows,
                                 MvVariableManager::DisplayType displayType) {
  variableManager.displayType = displayType;
  std::string text;
  for (const auto& item : pattern.GetItems()) {
    const std::string value =
        MvTextPattern::IsVariable(*item) ? variableManager.GetVarValue(product, item->text) : item->text;
    // Empty literals get the blank too, so a pattern of one empty item gives a row with a blank,
    // not "void".
    text += value.empty() ? std::string(" ") : value;
  }
  std::size_t start = 0;
  // Because the items were joined first, a break may span two of them. For "A\r\nB" the break is
  // at 1, the row "A" is stored and start becomes 3. Comparing i + 1 with the size keeps an empty
  // text from wrapping the unsigned size.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') {
      rows.push_back(text.substr(start, i - start));
      start = i + 2;
    }
  }
  if (start < text.size()) rows.push_back(text.substr(start));
  if (rows.empty()) rows.emplace_back("void");
}

void MvTextTemplate::GetTextRows(MvProduct* product, const MvTextPattern& pattern, std::vector<std::string>& rows,
                                 std::set<int>& marks, MvVariableManager::DisplayType displayType) {
  variableManager.displayType = displayType;
  // The index that the row being built will have in rows. With two rows already there, the literal
  // "Flow: " and a value "12\r\n13" give rows 2 and 3, "Flow: 12" and "13", both marked.
  int row = static_cast<int>(rows.size());
  std::string current;
  for (const auto& item : pattern.GetItems()) {
    const bool variable = MvTextPattern::IsVariable(*item);
    const std::string value = variable ? variableManager.GetVarValue(product, item->text) : item->text;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
        rows.push_back(std::move(current));
        // A moved-from string has no specified content, so it must be cleared before reuse.
        current.clear();
        ++row;
        ++i;
        continue;
      }
      current.push_back(value[i]);
      if (variable) marks.insert(row);
    }
  }
  if (!current.empty()) rows.push_back(std::move(current));
  if (rows.empty()) {
    rows.emplace_back("void");
    marks.insert(0);
  }
}

bool MvTextTemplate::ReadFileData(const std::string& fileName) {
  MvFileFiler filer;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eRead) != MvDef::eOk ||
      !record_set::ReadHeader(&filer, kTag, kVersion)) {
    return false;
  }
  int patternCount = 0;
  int variableCount = 0;
  int linkCount = 0;
  if (!record_set::ReadAll(&filer, &patternCount, &variableCount, &linkCount)) return false;
  // Widening to long long before adding keeps three large counts from overflowing an int. A
  // refused count ends the read before any pattern is made.
  if (patternCount < 0 || variableCount < 0 || linkCount < 0 ||
      !template_filing::FitsIn(filer, static_cast<long long>(patternCount) + variableCount + linkCount)) {
    return false;
  }
  // Read into a template of its own, taken over only once the whole file was read, so a
  // damaged file leaves this one as it was.
  MvTextTemplate read(*this);
  // The copy brings the directives and shared queries along. CreateDefaults leaves the links
  // alone, so they are cleared here; otherwise AddLink would keep old links over those of the
  // file.
  read.patternLinks.clear();
  read.directiveLinks.clear();
  read.CreateDefaults();
  for (int i = 0; i < patternCount; ++i) {
    std::string name;
    if (!record_set::ReadAll(&filer, &name)) return false;
    // A name that occurs twice in the file gets the same pattern, and the later record replaces
    // its items.
    if (read.GetPattern(name, true)->InFields(&filer) != MvDef::eOk) return false;
  }
  for (int i = 0; i < linkCount; ++i) {
    std::string name;
    std::string directive;
    if (!record_set::ReadAll(&filer, &name, &directive)) return false;
    read.AddLink(name, directive);
  }
  if (!template_filing::ReadValueWords(filer, variableCount, read.variableManager)) return false;
  *this = std::move(read);
  return true;
}

bool MvTextTemplate::WriteFileData(const std::string& fileName) const {
  MvFileFiler filer;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return false;
  filer.WriteItem(kTag);
  filer.WriteItem(kVersion);
  // The counts go patterns, variables, links, while the bodies below go patterns, links,
  // variables; ReadFileData depends on both orders.
  filer.WriteItem(static_cast<int>(patterns.size()));
  filer.WriteItem(static_cast<int>(variableManager.GetVariables().size()));
  filer.WriteItem(static_cast<int>(patternLinks.size()));
  template_filing::WritePatterns(&filer, patterns);
  for (const auto& [name, directive] : patternLinks) {
    filer.WriteItem(name);
    filer.WriteItem(directive);
  }
  template_filing::WriteValueWords(&filer, variableManager);
  filer.Close();
  // The single writes are not checked; this status, taken after Close, decides the result.
  return filer.Status() == MvDef::eOk;
}
