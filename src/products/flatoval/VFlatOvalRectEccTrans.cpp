/*
 * Places a rectangular outlet by offset type and names the result by the same types. Types are
 * translated on the way in and names on the way out, so the two translations must stay paired.
 */
#include "products/flatoval/VFlatOvalRectEccTrans.h"

#include <cmath>

MV_DEFINE_CLASS(VFlatOvalRectEccTrans, "VFlatOvalRectEccTrans", "VFlatOvalRectTrans")

VFlatOvalRectEccTrans::VFlatOvalRectEccTrans(double height1, double width1, double height2, double width2,
                                             OffsetType::eType type, double length, double offsetHeight,
                                             double offsetWidth)
    : VFlatOvalRectTrans(height1, width1, height2, width2, 0.0, 0.0, length) {
  // The base constructor has already set both sections, which the offsets are computed from.
  PlaceOutletByType(OffsetType::TranslateOffsetTypeToFOToRect(type), offsetHeight, offsetWidth);
}

void VFlatOvalRectEccTrans::Exchange(ExchangeMap* map) {
  VFlatOvalRectTrans::Exchange(map);
  ExchangeOffsetType(map);
}

std::string VFlatOvalRectEccTrans::OffsetTypeName() const {
  return OffsetType::TranslateOffsetTypeNameToFOToRect(VFlatOvalRectTrans::OffsetTypeName());
}

void VFlatOvalRectEccTrans::SetDefaultData() {
  VProduct::SetDefaultData();
  // Widths 500 and 300 give a step of 200 in either direction, not 100 for each side.
  length = RuleLength(std::abs(size2.GetWidth() - size1.GetWidth()));
}

std::string VFlatOvalRectEccTrans::GetDimensionName() {
  return VFlatOvalRectTrans::GetDimensionName() + "-" + OffsetTypeName();
}
