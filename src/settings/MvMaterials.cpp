/*
 * Holds the built-in material table and copies parts of it into a map the caller owns. The country
 * lists name ids only; the texts come from the table, and an id missing there is skipped.
 * Everything is added with insert, so entries the caller already has win over the table's. The
 * pipe materials depend on the piping switch and not on the country.
 */
#include "settings/MvMaterials.h"

#include <initializer_list>

#include "settings/MvPipingSwitch.h"
#include "settings/MvRegUnits.h"

namespace {

// Both ends of the pipe range are inclusive: 30 to 67 gives 38 materials. A pipe material added to
// the table outside this range would not be offered by GetCountryMaterials.
constexpr int kFirstPipeMaterial = 30;
constexpr int kLastMaterial = 67;

// The table is built on the first call and then shared by reference. The two literals with "\xDC"
// are split because a hex escape takes in every hex digit that follows, and the F and E of the
// next letters would become part of it.
const MvMaterialMap& MaterialTable() {
  // "\xDC" is the U with diaeresis in Windows-1252.
  static const MvMaterialMap table = {
      {0, "Galvanized"},
      {1, "Aluminium"},
      {2, "Painted"},
      {3, "Special"},
      {4, "Stainless"},
      {5, "AluminiumZinc"},
      {6, "Copper"},
      {7, "PVC Coated"},
      {8, "Paint Grip"},
      {9, "Polyester"},
      {10, "S304 Stainless Steel"},
      {11, "S316 Stainless Steel"},
      {12, "Galvanized (DRUCKST\xDC" "FE 1/4)"},
      {13, "Galvanized (DRUCKST\xDC" "FE 2/5)"},
      {14, "Agion"},
      {15, "Flex"},
      {16, "Galvanized int. epoxy painted"},
      {17, "Black sheet"},
      {18, "Black sheet, 2 mm"},
      {19, "Stainless all welded"},
      {20, "Other 1"},
      {21, "Other 2"},
      {22, "Other 3"},
      {23, "Other 4"},
      {24, "Other 5"},
      {25, "Other 6"},
      {26, "Other 7"},
      {27, "Other 8"},
      {28, "Other 9"},
      {29, "Other 10"},
      {30, "P:Steel - blue"},
      {31, "P:Steel - galvanized"},
      {32, "P:Steel - black"},
      {33, "P:Steel - tubes"},
      {34, "P:Steel - red"},
      {35, "P:Steel - soft"},
      {36, "P:Stainless - length folded"},
      {37, "P:Stainless - food process"},
      {38, "P:Stainless - seam less"},
      {39, "P:Plastic - PEX"},
      {40, "P:Plastic - PEX w insul"},
      {41, "P:Plastic - tube"},
      {42, "P:MA press - el. zinked"},
      {43, "P:MA press - stainless"},
      {44, "P:PVC - pressure pipes"},
      {45, "P:PVDF - pressure pipes"},
      {46, "P:Sewer - HTP"},
      {47, "P:Sewer - cast-iron"},
      {48, "P:Sewer - Europipe"},
      {49, "P:Sewer - Plastic"},
      {50, "P:Sewer - Stainless"},
      {51, "P:Floor - evalPex"},
      {52, "P:Floor - pePex"},
      {53, "P:Floor - pe-x"},
      {54, "P:Composite pipes"},
      {55, "P:Copper pipes"},
      {56, "P:Teflone pipes"},
      {57, "P:Unipipe"},
      {58, "P:Other 1"},
      {59, "P:Other 2"},
      {60, "P:Other 3"},
      {61, "P:Other 4"},
      {62, "P:Other 5"},
      {63, "P:Other 6"},
      {64, "P:Other 7"},
      {65, "P:Other 8"},
      {66, "P:Other 9"},
      {67, "P:Other 10"},
  };
  return table;
}

void Insert(MvMaterialMap& materials, int id) {
  const auto found = MaterialTable().find(id);
  if (found != MaterialTable().end()) materials.insert(*found);
}

void Insert(MvMaterialMap& materials, std::initializer_list<int> ids) {
  for (const int id : ids) Insert(materials, id);
}

}  // namespace

// The reference returned is the caller's own string, so the result can be used directly in an
// expression and lives as long as that string.
std::string& GetMaterialName(std::string& name, int id) {
  const auto found = MaterialTable().find(id);
  name = found != MaterialTable().end() ? found->second : std::string();
  return name;
}

void GetCountryMaterials(MvMaterialMap& materials) {
  const std::string country = MvRegUnits::GetCountryName();
  // Ids 0 to 6 are the common base for every country, including one that no test below names.
  Insert(materials, {0, 1, 2, 3, 4, 5, 6});
  if (country == "US") {
    Insert(materials, {7, 8, 9, 10, 11, 14});
    // Must follow the base list, which has just inserted id 4. Starting from an empty map, the US
    // gets 0 to 3 and 5 to 11 plus 14, before any pipe materials.
    materials.erase(4);
  }
  if (country == "DE" || country == "BE" || country == "RO" || country == "BG") Insert(materials, {12, 13});
  if (country == "SE") Insert(materials, {7, 8, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
  if (MvPipingSwitch) {
    for (int id = kFirstPipeMaterial; id <= kLastMaterial; ++id) Insert(materials, id);
  }
}

void GetAllMaterials(MvMaterialMap& materials) { materials.insert(MaterialTable().begin(), MaterialTable().end()); }
