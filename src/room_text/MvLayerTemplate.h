// Which layer a product's objects go to: per product class (or sub class, generic
// product type, dynamic-geometry type tag) a pattern of literal texts and variables,
// evaluated for the product and the drawing type of the object by the template's own
// variable manager. The fixed patterns "Text" and "Textline" name the layers of text
// blocks.
//
// The layer template file, through MvFileFiler: String "MvLaTemp", Int version (1; a
// reader takes versions up to 1), Int pattern count P, Int variable count V; P times in
// name order String name and the pattern record (MvTextPattern.h); V times in name order
// String variable name, Int count of value words, and per word String word, String text.
#pragma once

#include <map>
#include <set>
#include <string>

#include "room_text/MvTextPattern.h"
#include "room_text/MvVariableManager.h"

class MvProduct;

// A layer-name pattern: the items, the parser and the record of a text pattern, with
// the name of the class it stands for.
class MvLayerPattern : public MvTextPattern {
 public:
  bool IsEmpty() const { return GetItems().empty(); }
  // The items as the user writes them: literals as they are, variable names in quotes.
  std::string GetExpression() const { return GetUnparsedExpression(); }
};

class MvLayerTemplate {
 public:
  static constexpr size_t kMaxLayerName = 255;

  // No patterns; the variable manager initialised. The defaults are made on first use.
  MvLayerTemplate();

  // The pattern of the name, made empty when there is none (an existing one keeps its
  // items); owned by the template.
  MvLayerPattern* AddPattern(const std::string& name);
  // The pattern of the name when it has at least one item, else null.
  MvLayerPattern* FindPattern(const std::string& name);
  void GetPatternNames(std::set<std::string>& names) const;

  // The layer of the product's objects of the drawing type: the pattern of its class
  // (for a text or a text line the "Text" or "Textline" pattern when that has items)
  // evaluated, bytes that a layer name may not hold replaced by "_", cut to 255
  // characters, "AERODUX Undefined Layer" when that is empty; the class name (type
  // name, type tag) itself when no pattern is stored under it. A template without
  // patterns makes its defaults first.
  std::string GetLayerName(MvProduct* product, int displayType);
  // Every variable and pattern removed; then, when the database folder holds the sub
  // class file, an empty pattern per concrete product class, or per sub class of a class
  // the file maps, and "Text" and "Textline", the manager initialised. Without the file
  // the template stays empty.
  void CreateDefaults();

  // Replaces the patterns and value words by the file's. False, the template unchanged,
  // for a file that cannot be opened, has another tag or a later version, or is damaged
  // anywhere. Patterns named after an abstract product class are dropped.
  bool ReadFileData(const std::string& path);
  // False when the file could not be written whole.
  bool WriteFileData(const std::string& path) const;

  // "A"-"Z", "a"-"z", "0"-"9", "$", "-", "_" and the code-page letters Ä Å Ö ä å ö.
  static bool IsValidLayerChar(char ch);

  const std::map<std::string, MvLayerPattern>& GetPatterns() const { return patterns; }
  MvVariableManager& GetVariableManager() { return variableManager; }

 private:
  std::map<std::string, MvLayerPattern> patterns;
  MvVariableManager variableManager;
};
