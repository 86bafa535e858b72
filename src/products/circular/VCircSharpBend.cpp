/*
 * Gives sharp bends with particular product codes fixed leg lengths in US installations.
 */
#include "products/circular/VCircSharpBend.h"

#include "products/circular/MvCircBranchPiece.h"

MV_DEFINE_CLASS(VCircSharpBend, "VCircSharpBend", "VCircBend")

void VCircSharpBend::SetDefaultData() {
  VCircBend::SetDefaultData();
  if (!IsUsInstallation() || !IsUsSharpBendCode(model)) return;
  // Replaces both legs after the base defaults, even when already set: diameter 200 gives 102.
  length = length1 = diameter.GetWidth() / 2 + 2;
}

bool VCircSharpBend::IsUsSharpBendCode(std::string_view model, std::span<const MvCatalogueCode> codes) {
  return BeginsWithCodeIn(model, codes, MvCatalogueCodeRole::UsSharpBendCode1) ||
         BeginsWithCodeIn(model, codes, MvCatalogueCodeRole::UsSharpBendCode2);
}
