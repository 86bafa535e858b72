/*
 * Builds a side outlet whose one joint is the grip on its duct, and names it by the first of three
 * rules that applies. Both constructors make the joint through Initialize; the one with measures
 * then places it, which needs the joint to exist.
 */
#include "products/circular/VCircInspectionHatch.h"

#include "catalogue/MvCatalogueCodes.h"
#include "joint/VCircGrasp.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VCircInspectionHatch, "VCircInspectionHatch", "VProduct")

VCircInspectionHatch::VCircInspectionHatch() : MvCircSideOutlet(MvSeriesVexa) { VCircInspectionHatch::Initialize(); }

VCircInspectionHatch::VCircInspectionHatch(double diameter, double length, double width, double height)
    : MvCircSideOutlet(MvSeriesVexa, diameter, length, width, height) {
  VCircInspectionHatch::Initialize();
  MvCircSideOutlet::UpdateJointStructure();
}

void VCircInspectionHatch::Initialize() {
  MvCircSideOutlet::Initialize();
  MakeCircHardJoints<VCircGrasp>(joints, 1);
}

std::string VCircInspectionHatch::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  // Both conditions must hold: a hatch of another family in Denmark falls through to SizeName, as
  // does this family in any other country.
  if (MvRegUnits::GetCountryName() == "DK" && BeginsWithCatalogueCode(model, MvCatalogueCodeRole::DkHatchFamily))
    return MvRectName(model, "-").Number(diameter.GetWidth()).Text();
  return SizeName();
}
