#include "products/flatoval/VFlatOvalEccReducer.h"

#include <algorithm>
#include <cmath>

#include "catalogue/MvCatalogueCodes.h"
#include "catalogue/MvProportionValues.h"
#include "products/flatoval/MvFlatOvalRules.h"

MV_DEFINE_CLASS(VFlatOvalEccReducer, "VFlatOvalEccReducer", "VFlatOvalReducer")

VFlatOvalEccReducer::VFlatOvalEccReducer(double height1, double width1, double height2, double width2,
                                         double length, OffsetType::eType type, double offsetHeight,
                                         double offsetWidth)
    : VFlatOvalReducer(height1, width1, height2, width2, 0.0, 0.0, length) {
  PlaceOutletByType(type, offsetHeight, offsetWidth);
}

double VFlatOvalEccReducer::GetLength(double height1, double height2, double width1, double width2,
                                      std::string_view code) {
  const MvProportionValues& table = FlatOvalProportions();
  const double allowance = IsCatalogueCodeIgnoringCase(code, MvCatalogueCodeRole::FlatOvalLongEccReducerCode)
                               ? table.foReducerLengthAlt
                               : table.foTransLengthAlt;
  return std::max(std::abs(height1 - height2), std::abs(width1 - width2)) + allowance;
}

void VFlatOvalEccReducer::SetDefaultData() {
  VProduct::SetDefaultData();
  length = GetLength(size1.GetHeight(), size2.GetHeight(), size1.GetWidth(), size2.GetWidth(), model);
}

std::string VFlatOvalEccReducer::GetDimensionName() {
  return VFlatOvalReducer::GetDimensionName() + "-" + OffsetTypeName();
}
