// The built-in materials: product material ids 0 to 67 and their names (narrow text in
// the Windows-1252 code page), and the subset offered in the installation's country.
// Ids 30 to 67 are the pipe materials; their names begin with "P:".
#pragma once

#include <map>
#include <string>

using MvMaterialMap = std::map<int, std::string>;

namespace MvDef {
// A product's material: an id of the built-in table (any other value names no material).
enum Material : int {};
}  // namespace MvDef

// Sets name to the material's name, or to the empty text for an id not in the table, and
// answers it.
std::string& GetMaterialName(std::string& name, int id);

// Inserts the country's materials; ids already in the map keep their names, and the map
// is not cleared first. In the "US", "Stainless" (id 4) is removed from the map.
void GetCountryMaterials(MvMaterialMap& materials);

// Inserts all materials of the table, keeping ids already in the map.
void GetAllMaterials(MvMaterialMap& materials);
