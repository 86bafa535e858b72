/*
 * Adds to the plain reducer an outlet placed by offset type, a length rule with its own long code,
 * and a name suffix drawn from the offsets.
 */
#include "products/flatoval/VFlatOvalEccReducer.h"

#include "catalogue/MvCatalogueCodes.h"

MV_DEFINE_CLASS(VFlatOvalEccReducer, "VFlatOvalEccReducer", "VFlatOvalReducer")

VFlatOvalEccReducer::VFlatOvalEccReducer(double height1, double width1, double height2, double width2, double length,
                                         OffsetType::eType type, double offsetHeight, double offsetWidth)
    : VFlatOvalReducer(height1, width1, height2, width2, 0.0, 0.0, length) {
  // The parent is built with zero offsets first, since a flush position depends on both sections
  // being stored.
  PlaceOutletByType(type, offsetHeight, offsetWidth);
}

// Both heights come before both widths, unlike in the constructors. Going from 300 x 600 to 200 x
// 400 the steps are 100 and 200, so 200 counts.
double VFlatOvalEccReducer::GetLength(double height1, double height2, double width1, double width2,
                                      std::string_view code) {
  return RuleLength(LargerStep(height1, height2, width1, width2), code,
                    MvCatalogueCodeRole::FlatOvalLongEccReducerCode);
}

// Calls VProduct's version directly, passing over the reducer's own defaults, so the offsets are
// not reset here.
void VFlatOvalEccReducer::SetDefaultData() {
  VProduct::SetDefaultData();
  length = GetLength(size1.GetHeight(), size2.GetHeight(), size1.GetWidth(), size2.GetWidth(), model);
}

std::string VFlatOvalEccReducer::GetDimensionName() {
  return VFlatOvalReducer::GetDimensionName() + "-" + OffsetTypeName();
}
