#include "products/circular/VCircSharpBend.h"

#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VCircSharpBend, "VCircSharpBend", "VCircBend")

void VCircSharpBend::SetDefaultData() {
  VCircBend::SetDefaultData();
  if (MvRegUnits::GetCountryName() != "US" || !IsUsSharpBendCode(model)) return;
  length = length1 = diameter.GetWidth() / 2 + 2;
}

bool VCircSharpBend::IsUsSharpBendCode(std::string_view model, std::span<const MvCatalogueCode> codes) {
  using Role = MvCatalogueCodeRole;
  return BeginsWithCode(model, CatalogueCodeIn(codes, Role::UsSharpBendCode1)) ||
         BeginsWithCode(model, CatalogueCodeIn(codes, Role::UsSharpBendCode2));
}
