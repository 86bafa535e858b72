// The texts of enumerated values: lookups both ways in a built table and in one built
// for a single lookup.
#include <gtest/gtest.h>

#include <string>

#include "settings/MvEnumText.h"
#include "settings/MvMaterials.h"

namespace {

// Looks up texts by value and values by text in a built table, then repeats two text lookups
// through the call that needs no table.
TEST(EnumTexts, LookupsOfTextsAndValues) {
  EnumTextTable table;
  BuildEnumTextTable(table);
  struct Text {
    const char* name;
    int value;
    const char* text;
  };
  // Names match by case, and an unknown name or value gives an empty text.
  const Text texts[] = {
      {"SYSTEMTYPE", 0, "Supply"},     {"SYSTEMTYPE", 8, "Unknown"},  {"SYSTEMTYPE", 9, ""},
      {"SYSTEMTYPE", -1, ""},          {"systemtype", 0, ""},         {"NOSUCH", 0, ""},
      {"LININGTYPE", 0, ""},           {"LININGTYPE", 2, "Perforated"}, {"INSULATIONSTATE", 5, "Temporary"},
      {"DAMPERSTATE", 3, "Fixed damper flow"}, {"SOUNDCONSTRAINT_TYPE", 3, "NR"}, {"DIMSTATUS", 1, "Locked"},
  };
  for (const Text& t : texts) EXPECT_EQ(GetEnumText(table, t.name, t.value), t.text) << t.name << " " << t.value;

  // A failed lookup returns 0, as "locked" in lower case shows, so 0 alone does not tell a miss
  // from a real value 0.
  const Text values[] = {
      {"DESIGNSTATE", 1, "Removed"}, {"DIMSTATUS", 0, "locked"},   {"DIMSTATUS", 1, "Locked"},
      {"NOSUCH", 0, "Locked"},       {"LININGTYPE", 1, "Solid"},   {"DAMPERSTATE", 0, "Unlocked"},
  };
  for (const Text& v : values) EXPECT_EQ(GetEnumValue(table, v.name, v.text), v.value) << v.name << " " << v.text;
  // Of equal texts the lowest value answers.
  table["TWICE"] = {{4, "Same"}, {2, "Same"}};
  EXPECT_EQ(GetEnumValue(table, "TWICE", "Same"), 2);

  std::string steel;
  // The expected text comes from GetMaterialName, so the table has to agree with that function for
  // material 0.
  GetMaterialName(steel, 0);
  EXPECT_EQ(GetEnumText(table, "MATERIAL", 0), steel);
  EXPECT_EQ(GetEnumTextOnce("DIMSTATUS", 1), "Locked");
  EXPECT_EQ(GetEnumTextOnce("SYSTEMTYPE", 9), "");
}

}  // namespace
