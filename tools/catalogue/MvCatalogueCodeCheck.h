// Holds a catalogue to the module's code table (catalogue/MvCatalogueCodes.h): the rules
// that read a series' standard sizes, and the fallback for sizes without a product, find
// the product ids the table names only when the catalogue holds them.
#pragma once

class MvProductBuilder;

namespace MvCatalogueCodeCheck {

// Throws std::runtime_error naming the first set name whose required product id (a row
// of the code table) the catalogue lacks as a product record.
void Check(const MvProductBuilder& builder);

}  // namespace MvCatalogueCodeCheck
