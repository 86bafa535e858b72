// A circular bend with a sharp inner corner. In the US a sharp bend of one of the two
// sharp-bend product codes of that market takes legs of half its diameter and 2 mm.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/MvCatalogueCodes.h"
#include "products/circular/VCircBend.h"

class VCircSharpBend : public VCircBend {
  MV_DECLARE_CLASS(VCircSharpBend)

  VCircSharpBend() = default;

  void SetDefaultData() override;

  // Whether the product code begins with a sharp-bend code of the US market in the
  // table.
  static bool IsUsSharpBendCode(std::string_view model, std::span<const MvCatalogueCode> codes = kCatalogueCodes);
};
