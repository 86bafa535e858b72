// The dictionary of the pattern language of product texts and layer names: a pattern is
// literal text with variable names between single quotes, and the manager gives each
// variable its text for one product. It knows the built-in variables, lets other modules
// register queries that answer a variable, and keeps per variable its value words (the
// words a variable can give, "SUPPLY" for SYSTYPE) with a replacement text the user may
// set, and the units a dialog may offer.
//
// A variable name may carry a suffix from its first "#" on (SYSTYPE#2): the value is that
// of the base name before the "#", while the value words are those of the full name, so
// one pattern can print SYSTYPE with the texts of SYSTYPE and another with those of
// SYSTYPE#2. A numbered variant comes into being when a value word is added to it.
//
// Names compare exactly, case included. Every text template and layer template owns one
// manager; copies are whole, queries shared (see AddQuery). Used on the host's main
// thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "product/MvLittFiler.h"
#include "product/MvProductStatus.h"
#include "room_text/MvAutoTextStatus.h"
#include "settings/MvMaterials.h"
#include "settings/MvSystemClass.h"

class MvProduct;

// Supplies the value of a variable for a product, ahead of any built-in computation.
// Implemented by other modules; the managers holding a query own it together (see
// MvVariableManager::AddQuery).
class MvVariableManagerQuery : public std::enable_shared_from_this<MvVariableManagerQuery> {
 public:
  virtual ~MvVariableManagerQuery() = default;
  virtual std::string GetValue(MvProduct* product) = 0;
};

// One variable: its value words with their replacement texts, and its units.
class MvVariable {
 public:
  // Value word to replacement text. An empty text leaves the word as it is; a text of
  // one blank " " removes it.
  std::map<std::string, std::string> values;
  // (unit text, unit name), in the order they were added.
  std::vector<std::pair<std::string, std::string>> units;
  // Given by AddVariable and copied to numbered variants; nothing here interprets it.
  bool flag = false;
};

class MvVariableManager {
 public:
  // The drawing types for which a text or layer name is built; their words are those of
  // TranslateDisplay.
  enum DisplayType : int {
    kCenterLine = 0,
    kPlane = 1,
    kSection = 2,
    kElevation = 3,
    kSolid = 4,
    kText = 5,
    kTextLine = 6,
    kHidden = 7,
    kLining = 8,
    kInsulation = 9,
    kDetails = 10,
    kJunction = 11,
    kShading = 12,
  };

  // No variables, no queries, a designation registry without a file name.
  MvVariableManager() = default;

  // Defines the 49 built-in variables with their value words and unit lists. Variables
  // that exist keep their other value words; the built-in words get empty texts again.
  void Initialize();

  // The variable of that name, inserted empty with the flag unless it exists (an
  // existing one keeps its flag and contents). Stays valid until the variable is removed.
  MvVariable* AddVariable(const std::string& name, bool flag);
  // The variable of exactly that name, or null.
  MvVariable* GetVariable(const std::string& name);
  const MvVariable* GetVariable(const std::string& name) const;
  // Every variable in name order, built-in and added alike.
  const std::map<std::string, MvVariable>& GetVariables() const { return variables; }
  // Removes every variable (the queries stay).
  void RemoveVariables() { variables.clear(); }

  // Gives the variable the value word with that replacement text (replacing the text of
  // a word it has). A numbered variant that does not exist is made first, with the flag
  // of its base, when the base exists; otherwise nothing happens.
  void AddVarValue(const std::string& name, const std::string& valueWord, const std::string& text);
  // Nothing when the variable or the word does not exist.
  void DeleteVarValue(const std::string& name, const std::string& valueWord);
  void ClearVarValues(const std::string& name);
  // Appends (unit text, unit name); nothing when the variable does not exist.
  void AddUnit(const std::string& name, const std::string& unitText, const std::string& unitName);
  // The units become ("Current", "") and then (u, u) for every unit name u offered for
  // the quantity; nothing when the variable does not exist.
  void AddUnitsToVariable(const std::string& name, const std::string& quantity);

  // Registers the query under the name; it answers the name and its numbered variants.
  // Managers share their queries: a copy of this manager holds the same ones. The
  // manager takes a share of the object (joining the share of any manager that already
  // holds it); RemoveQuery, a replacing AddQuery and the destructor give this manager's
  // share up, and the object is deleted when the last manager holding it lets go. A null
  // query only removes the name's query.
  void AddQuery(const std::string& name, MvVariableManagerQuery* query);
  // The query of the name, or null; the managers keep it.
  MvVariableManagerQuery* GetQuery(const std::string& name) const;
  void RemoveQuery(const std::string& name);

  // The text of the variable for the product: a query's answer or the built-in value of
  // the base name, then the value-word replacement of the full name. Never fails: a name
  // without a value gives the empty text. May give the product a diagram (DAMPERPOS)
  // and register a designation kind (LITTERA, LITT_ID).
  std::string GetVarValue(MvProduct* product, const std::string& name);
  // Replaces text by its replacement text when text, or else text in upper case (a to z),
  // is a value word of the variable (full name) with a non-empty replacement text; " "
  // gives the empty text. False, text unchanged, otherwise.
  bool GetVarValue(const std::string& name, std::string& text) const;

  // The words of enumerated values. On entry text holds the variable's name: when it is
  // the operation's own ("SYSTYPE", "DISPLAY", "MATERIAL", "DESIGNSTATUS", "DIMSTATUS",
  // "STATUS", "AUTOTEXTSTATUS") the answer is true and text becomes the value's word, or
  // stays the name for a value without one (a material without a name gives the empty
  // text); any other name gives false and text stays.
  static bool TranslateSystemClass(std::string& text, MvDef::SystemClass value);
  static bool TranslateDisplay(std::string& text, DisplayType value);
  static bool TranslateMaterial(std::string& text, MvDef::Material value);
  static bool TranslateDesignStatus(std::string& text, MvDef::DesignStatus value);
  static bool TranslateDimensionStatus(std::string& text, MvDef::DimensionStatus value);
  static bool TranslateStatus(std::string& text, int value);
  static bool TranslateAutoTextStatus(std::string& text, MvDef::AutoTextStatus value);
  // "TRUE" or "FALSE" whatever text held; always true.
  static bool TranslateAutoInserted(std::string& text, bool value);

  // The registry LITTERA and LITT_ID look designations up in and add to; its file name
  // is the owner's to set.
  MvLittFiler& GetDesignations() { return designations; }

  // The drawing type a text or layer name is being built for; the variable DISPLAY gives
  // its word. The owners set it before they evaluate a pattern.
  int displayType = kCenterLine;

 private:
  // The built-in value of the base name for the product; empty for a name that is not
  // built in.
  std::string BuiltInValue(MvProduct* product, const std::string& baseName);

  std::map<std::string, MvVariable> variables;
  MvLittFiler designations;
  std::map<std::string, std::shared_ptr<MvVariableManagerQuery>> queries;
};
