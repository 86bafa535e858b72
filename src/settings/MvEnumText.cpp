/*
 * Maps enum values to their texts and back through a table holding one map per enum name.
 * BuildEnumTextTable fills the table first; the lookups then only read it. An unknown name, value
 * or text gives an empty text or 0 rather than an error.
 */
#include "settings/MvEnumText.h"

#include <initializer_list>
#include <utility>

#include "settings/MvMaterials.h"

namespace {

void Add(EnumTextTable& table, const std::string& name, std::initializer_list<std::pair<int, const char*>> texts) {
  std::map<int, std::string>& values = table[name];
  // emplace keeps a text already there, so a second build of the same table overwrites nothing.
  for (const auto& [value, text] : texts) values.emplace(value, text);
}

}  // namespace

void BuildEnumTextTable(EnumTextTable& table) {
  Add(table, "SYSTEMTYPE",
      {{0, "Supply"}, {1, "Exhaust"}, {2, "Outlet"}, {3, "Inlet"}, {4, "Return"}, {5, "Surplus"},
       {6, "Circulation"}, {7, "Smoke"}, {8, "Unknown"}});
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  std::map<int, std::string>& materialTexts = table["MATERIAL"];
  for (const auto& [number, name] : materials) materialTexts.emplace(number, name);
  for (const char* states : {"DESIGNSTATE", "INSULATIONSTATE"}) {
    Add(table, states,
        {{0, "New"}, {1, "Removed"}, {2, "Existing"}, {3, "Moved"}, {4, "OriginalPlacement"}, {5, "Temporary"}});
  }
  Add(table, "DIMSTATUS", {{0, "Unlocked"}, {1, "Locked"}});
  Add(table, "SOUNDCONSTRAINT_TYPE", {{0, "dB(A)"}, {1, "dB(C)"}, {2, "NC"}, {3, "NR"}});
  // The values start at 1, so looking up 0 gives an empty text.
  Add(table, "LININGTYPE", {{1, "Solid"}, {2, "Perforated"}});
  Add(table, "DAMPERSTATE",
      {{0, "Unlocked"}, {1, "Fixed damper position"}, {2, "Fixed damper pressure"}, {3, "Fixed damper flow"}});
}

std::string GetEnumText(const EnumTextTable& table, const std::string& name, int value) {
  const auto values = table.find(name);
  if (values == table.end()) return std::string();
  const auto text = values->second.find(value);
  return text != values->second.end() ? text->second : std::string();
}

int GetEnumValue(const EnumTextTable& table, const std::string& name, const std::string& text) {
  const auto values = table.find(name);
  if (values == table.end()) return 0;
  // Values are tried in ascending order, so of two equal texts the lower value wins. The 0 for an
  // unmatched text is also the value of "Supply" in SYSTEMTYPE.
  for (const auto& [value, valueText] : values->second) {
    if (valueText == text) return value;
  }
  return 0;
}

// Builds the whole table for one lookup and drops it; many lookups are cheaper on a table the
// caller keeps.
std::string GetEnumTextOnce(const std::string& name, int value) {
  EnumTextTable table;
  BuildEnumTextTable(table);
  return GetEnumText(table, name, value);
}
