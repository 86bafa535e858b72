// Routines for the developers of the catalogue and of the module, acting on the working
// drawing: one product of every catalogue item in a grid, the model export to a fixed
// file, the renaming of old rectangular fitting names and the joining of two picked
// ends. Each builds what it changes in a table of its own and writes it back whole; none
// keeps state between runs. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Registry values (REG_SZ under the installation key) that replace the routines' built-in
// settings: the file of the model export, and the renaming pairs RectFittingOldName1..4 /
// RectFittingNewName1..4 (a pair counts when its old name is set).
inline constexpr const char* kModelExportPathValue = "DevModelExportPath";
inline constexpr const char* kRectFittingOldNameValue = "RectFittingOldName";
inline constexpr const char* kRectFittingNewNameValue = "RectFittingNewName";

// One product of each catalogue code that makes one (NewProduct(code, "", true)), in code
// order: a run of products of one product name makes a column 2000 apart along y, the
// columns 2000 apart along x, the first at x 2000.
void InsertAllCatalogueProducts();
// The model export of the working drawing to the fixed file: the registry value
// DevModelExportPath, else "ModelExport.xml" in the report folder. False when nothing
// was written, with the reason said: no file named and no report folder, or the write's
// failure.
bool ExportModelToFixedFile();
// The file ExportModelToFixedFile writes; empty when there is none.
std::string FixedModelExportPath();
// In installations of country "HU" only: every product of the maker "MERVIK" whose
// product name is an old name takes the new one and its size name anew, and
// "\nReplaced %d rectangular fittings" is printed; with no match nothing is written or
// printed.
void RenameOldRectFittingCodes();
// Asks "\nSelect first object..." and "\nSelect second object..." for two products and
// joins the free end of each nearest its pick through the edge joiner (its property
// product the first one), writing the result back; a cancelled pick, a product connected
// at every end or a failed join changes nothing.
void JoinTwoSelectedEnds();
// The (old name, new name) pairs of the renaming: the settings' pairs where set, else
// the catalogue-code table's.
std::vector<std::pair<std::string, std::string>> RectFittingRenames();
