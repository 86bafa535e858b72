// Which layer a product's objects go to: per product class a pattern of literal texts
// and variables, evaluated for the product and the drawing type of the object by the
// template's own variable manager. So far the patterns are built in code.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "room_text/MvVariableManager.h"

class MvProduct;

class MvLayerPattern {
 public:
  void AddString(const std::string& text) { items.push_back({false, text}); }
  void AddVariable(const std::string& name) { items.push_back({true, name}); }
  void Clear() { items.clear(); }
  bool IsEmpty() const { return items.empty(); }

 private:
  friend class MvLayerTemplate;
  struct Item {
    bool variable;
    std::string text;  // the literal, or the variable's name
  };
  std::vector<Item> items;
};

class MvLayerTemplate {
 public:
  static constexpr size_t kMaxLayerName = 255;

  // No patterns; the variable manager initialised.
  MvLayerTemplate();

  // The pattern of the name, made empty when there is none; owned by the template.
  MvLayerPattern* AddPattern(const std::string& name) { return &patterns[name]; }
  // The layer of the product's objects of the drawing type: the class's pattern
  // evaluated, bytes that a layer name may not hold replaced by "_", cut to 255
  // characters, "AERODUX Undefined Layer" when that is empty; the class name itself
  // when the class has no pattern.
  std::string GetLayerName(MvProduct* product, int displayType);
  // "A"-"Z", "a"-"z", "0"-"9", "$", "-", "_" and the code-page letters Ä Å Ö ä å ö.
  static bool IsValidLayerChar(char ch);

 private:

  std::map<std::string, MvLayerPattern> patterns;
  MvVariableManager variableManager;
};
