/*
 * Reuses the circular transition's fields, joints and size test, and replaces only the way the
 * outlet is offset, the length rule, the defaults and the end of the name.
 */
#include "products/flatoval/VFlatOvalCircEccTrans.h"

#include <cmath>

#include "catalogue/MvCatalogueCodes.h"

MV_DEFINE_CLASS(VFlatOvalCircEccTrans, "VFlatOvalCircEccTrans", "VFlatOvalCircTrans")

VFlatOvalCircEccTrans::VFlatOvalCircEccTrans(double height1, double width1, double diameter2, OffsetType::eType type,
                                             double length, double offsetHeight, double offsetWidth)
    : VFlatOvalCircTrans(height1, width1, diameter2, 0.0, 0.0, length) {
  // The base constructor has stored both sizes with offsets of 0; the type's offsets replace
  // those, and the joints are placed again.
  PlaceOutletByType(type, offsetHeight, offsetWidth);
}

double VFlatOvalCircEccTrans::GetLength(double width1, double diameter2, std::string_view code) {
  // The whole step counts, not half: 400 to 300 adds 100 here and 50 in the centred form.
  return RuleLength(std::abs(width1 - diameter2), code, MvCatalogueCodeRole::FlatOvalLongCircEccTransCode);
}

void VFlatOvalCircEccTrans::SetDefaultData() {
  // Goes past the direct base, whose defaults would centre the outlet and clear the lining
  // allowance.
  VProduct::SetDefaultData();
  length = GetLength(size1.GetWidth(), size2.GetWidth(), model);
}

std::string VFlatOvalCircEccTrans::GetDimensionName() {
  return VFlatOvalCircTrans::GetDimensionName() + "-" + OffsetTypeName();
}
