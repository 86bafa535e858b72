/*
 * Turns a product and a drawing type into a layer name and keeps the patterns for this in a file.
 * GetLayerName picks a pattern, joins its literals and variable values, and fits the result to
 * what a layer name may hold. Patterns come from CreateDefaults, which walks the registered
 * product classes, or from ReadFileData, which lays the file's patterns over fresh defaults.
 * Patterns and the variable manager's value words belong together, so resetting, reading and
 * writing handle both.
 */
#include "room_text/MvLayerTemplate.h"

#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VGenericProduct.h"
#include "filing/MvFileFiler.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/VProduct.h"
#include "room_text/MvRecordSet.h"
#include "room_text/MvSubClasses.h"
#include "room_text/MvTemplateFiling.h"
#include "settings/MvInstallation.h"

namespace {

constexpr const char* kTag = "MvLaTemp";
constexpr int kVersion = 1;
constexpr const char* kUndefinedLayer = "AERODUX Undefined Layer";
constexpr const char* kTextPattern = "Text";
constexpr const char* kTextLinePattern = "Textline";

// The product prototype of a registered class; null for other classes.
VProduct* ProductPrototype(MvObjectClass* cls) {
  return cls == nullptr ? nullptr : VProduct::Cast(cls->GetPrototype());
}

// True when the name is a registered product class that is no concrete class.
bool IsAbstractProductClass(const std::string& name) {
  VProduct* prototype = ProductPrototype(MvObjectClass::Get(name.c_str()));
  // An unregistered name gives false, so patterns named after sub classes or product types are not
  // taken for abstract classes.
  return prototype != nullptr && !prototype->IsConcrete();
}

}  // namespace

MvLayerTemplate::MvLayerTemplate() { variableManager.Initialize(); }

bool MvLayerTemplate::IsValidLayerChar(char ch) {
  // As a signed char the letter 0xC4 would be -60 and match none of the cases below.
  const auto byte = static_cast<unsigned char>(ch);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return true;
  switch (byte) {
    case '$': case '-': case '_': case 0xC4: case 0xC5: case 0xD6: case 0xE4: case 0xE5: case 0xF6:
      return true;
    default:
      return false;
  }
}

MvLayerPattern* MvLayerTemplate::AddPattern(const std::string& name) {
  // Map entries do not move when others are added, so the returned pointer stays good until this
  // pattern is erased or the map is cleared or replaced.
  MvLayerPattern& pattern = patterns[name];
  pattern.name = name;
  return &pattern;
}

MvLayerPattern* MvLayerTemplate::FindPattern(const std::string& name) {
  const auto found = patterns.find(name);
  return found == patterns.end() || found->second.IsEmpty() ? nullptr : &found->second;
}

void MvLayerTemplate::GetPatternNames(std::set<std::string>& names) const {
  for (const auto& [name, pattern] : patterns) names.insert(name);
}

void MvLayerTemplate::CreateDefaults() {
  variableManager.RemoveVariables();
  patterns.clear();
  MvFileFiler filer;
  const std::string path = MvInstallation::DatabaseDir() + "\\subClasses.qpd";
  if (filer.SetFileName(path.c_str(), MvFileFiler::eRead) != MvDef::eOk) return;
  // A refused file gives no list; a damaged one keeps none of what it held either.
  MvSubClasses subClasses;
  if (!subClasses.InFields(&filer)) subClasses.records.clear();
  MvObjectClass* root = VProduct::Desc();
  if (root != nullptr) {
    std::set<MvObjectClass*> classes;
    root->GetSubSequentChildren(classes);
    for (MvObjectClass* cls : classes) {
      VProduct* prototype = ProductPrototype(cls);
      if (prototype == nullptr || !prototype->IsConcrete()) continue;
      bool mapped = false;
      // The search goes on after a hit, because a class may have several sub classes: two records
      // give two patterns and none under the class's own name.
      for (const MvSubClasses::Record& record : subClasses.records) {
        if (record.className != cls->GetName()) continue;
        AddPattern(record.subClassName);
        mapped = true;
      }
      if (!mapped) AddPattern(cls->GetName());
    }
  }
  AddPattern(kTextPattern);
  AddPattern(kTextLinePattern);
  variableManager.Initialize();
}

std::string MvLayerTemplate::GetLayerName(MvProduct* product, int displayType) {
  if (product == nullptr || product->IsA() == nullptr) return std::string();
  // A template that stayed empty for want of the sub class file tries again at the next call.
  if (patterns.empty()) CreateDefaults();
  const MvLayerPattern* pattern = nullptr;
  if (displayType == MvVariableManager::kText) pattern = FindPattern(kTextPattern);
  if (displayType == MvVariableManager::kTextLine) pattern = FindPattern(kTextLinePattern);
  if (pattern == nullptr) {
    std::string key = product->IsA()->GetName();
    // Products of these two classes share one class name, so their type name or tag tells them
    // apart.
    if (const VGenericProduct* generic = VGenericProduct::Cast(product)) {
      key = generic->productType;
    } else if (const VDynamicGeometryProduct* dynamic = VDynamicGeometryProduct::Cast(product)) {
      key = dynamic->GetProductTypeTag();
    }
    // Searched directly, not through FindPattern, since a stored pattern without items counts
    // here: it leads to the undefined layer, while a key not stored is itself the name.
    const auto found = patterns.find(key);
    if (found == patterns.end()) return key;
    pattern = &found->second;
  }
  // The variables are evaluated for this drawing type, so it must be set before the loop; it stays
  // set after the call.
  variableManager.displayType = displayType;
  std::string name;
  for (const auto& item : pattern->GetItems())
    name += MvTextPattern::IsVariable(*item) ? variableManager.GetVarValue(product, item->text) : item->text;
  // One byte replaces one byte, so the length is kept: "Duct 1.5" becomes "Duct_1_5".
  for (char& ch : name) {
    if (!IsValidLayerChar(ch)) ch = '_';
  }
  if (name.size() > kMaxLayerName) name.resize(kMaxLayerName);
  // The fallback name contains spaces, which the replacement above would turn into "_", so it is
  // chosen last.
  return name.empty() ? kUndefinedLayer : name;
}

bool MvLayerTemplate::ReadFileData(const std::string& path) {
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eRead) != MvDef::eOk ||
      !record_set::ReadHeader(&filer, kTag, kVersion)) {
    return false;
  }
  int patternCount = 0;
  int variableCount = 0;
  // The counts are added as long long because two large ints from a damaged file, say 2000000000
  // each, would overflow an int.
  if (!record_set::ReadAll(&filer, &patternCount, &variableCount) ||
      !template_filing::FitsIn(filer, static_cast<long long>(patternCount) + variableCount)) {
    return false;
  }
  // Read into a template of its own, taken over only once the whole file was read, so a
  // damaged file leaves this one as it was.
  MvLayerTemplate read;
  // Starting from the defaults keeps a pattern for classes that the file does not mention.
  read.CreateDefaults();
  for (int i = 0; i < patternCount; ++i) {
    std::string name;
    if (!record_set::ReadAll(&filer, &name)) return false;
    MvLayerPattern* pattern = read.AddPattern(name);
    if (pattern->InFields(&filer) != MvDef::eOk) return false;
    // Dropped only after its record was read, since the next pattern follows directly in the file.
    if (IsAbstractProductClass(name)) read.patterns.erase(name);
  }
  // CreateDefaults leaves the manager without variables when the sub class file is absent, so it
  // is initialised before the value words are read into it.
  read.variableManager.Initialize();
  if (!template_filing::ReadValueWords(filer, variableCount, read.variableManager)) return false;
  *this = std::move(read);
  return true;
}

bool MvLayerTemplate::WriteFileData(const std::string& path) const {
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return false;
  filer.WriteItem(kTag);
  filer.WriteItem(kVersion);
  // Both counts precede the data, because the reader checks their sum before it reads any pattern.
  filer.WriteItem(static_cast<int>(patterns.size()));
  filer.WriteItem(static_cast<int>(variableManager.GetVariables().size()));
  template_filing::WritePatterns(&filer, patterns);
  template_filing::WriteValueWords(&filer, variableManager);
  // Closed before the status is asked, so that the result covers the closing too.
  filer.Close();
  return filer.Status() == MvDef::eOk;
}
