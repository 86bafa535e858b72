// The texts of enumerated product values (the system class, the material, the design
// status, the dimension lock, ...): one table from an enumeration name (exact, case
// included) to the texts of its integer values, in English.
#pragma once

#include <map>
#include <string>

using EnumTextTable = std::map<std::string, std::map<int, std::string>>;

// Fills the table with every enumeration; the materials are those of the current
// country. A key already present keeps its first entry.
void BuildEnumTextTable(EnumTextTable& table);
// The text of the value under the name; empty when either is not in the table.
std::string GetEnumText(const EnumTextTable& table, const std::string& name, int value);
// The lowest value under the name whose text is exactly the text; 0 when the name is not
// in the table or no text matches.
int GetEnumValue(const EnumTextTable& table, const std::string& name, const std::string& text);
// The text of the value under the name in a table built for this one lookup.
std::string GetEnumTextOnce(const std::string& name, int value);

// The module's table, which the entity listing reads: built when the module is loaded
// (empty in a program that links the code without loading it as the module).
EnumTextTable& ModuleEnumTextTable();
