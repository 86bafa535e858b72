/*
 * Joins a flat-oval inlet to a circular outlet. One field list carries the measures, the length
 * comes from the step between width and diameter plus an allowance chosen by the catalogue code,
 * and the outlet is placed through a hook the base calls. Both sizes must be known before the
 * defaults are taken, because the length is worked out from them.
 */
#include "products/flatoval/VFlatOvalCircTrans.h"

#include <cmath>

#include "catalogue/MvCatalogueCodes.h"
#include "catalogue/MvProportionValues.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalCircTrans, "VFlatOvalCircTrans", "VProduct")

VFlatOvalCircTrans::VFlatOvalCircTrans() { VFlatOvalCircTrans::Initialize(); }

VFlatOvalCircTrans::VFlatOvalCircTrans(double height1, double width1, double diameter2, double offsetHeight,
                                       double offsetWidth, double length) {
  VFlatOvalCircTrans::Initialize();
  // Set before SetMeasures, which places the joints and needs the diameter for the outlet.
  size2.Set(diameter2);
  SetMeasures(height1, width1, offsetHeight, offsetWidth, length);
}

void VFlatOvalCircTrans::Initialize() {
  ResetJoints<VFlatOvalMale, VCircMale>(joints);
  offsets.Set(0.0, 0.0);
  length = 0.0;
  setName = MvSeriesFlatOval;
}

// Shared with the eccentric form, which passes the whole step and its own long code; only the
// caller knows how much of the step counts.
double VFlatOvalCircTrans::RuleLength(double step, std::string_view code, MvCatalogueCodeRole longForm) {
  const MvProportionValues& table = FlatOvalProportions();
  return step + (IsCatalogueCodeIgnoringCase(code, longForm) ? table.foTransLengthAlt : table.foTransLength);
}

double VFlatOvalCircTrans::GetLength(double width1, double diameter2, std::string_view code) {
  // A centred outlet splits the step between two sides: 400 to 300 counts as 50. The absolute
  // value gives the same length when the diameter is the larger.
  return RuleLength(std::abs(width1 - diameter2) / 2, code, MvCatalogueCodeRole::FlatOvalLongCircTransCode);
}

std::vector<MvFlatOvalField> VFlatOvalCircTrans::Fields() {
  return {MvFlatOvalField::Section("height1", "width1", size1), MvFlatOvalField::Diameter("diameter2", size2),
          MvFlatOvalField::Section("offsetHeight", "offsetWidth", offsets), MvFlatOvalField::Real("length", length)};
}

void VFlatOvalCircTrans::Exchange(ExchangeMap* map) {
  VFlatOvalOffsetFitting::Exchange(map);
  // The type is exchanged apart from Fields(), so it is a named parameter without being one of the
  // listed measures.
  ExchangeOffsetType(map);
}

void VFlatOvalCircTrans::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  CentreOutlet();
  // The model is the code that selects the long form's allowance, so it has to be set before the
  // defaults are asked for.
  length = GetLength(size1.GetWidth(), size2.GetWidth(), model);
}

void VFlatOvalCircTrans::PlaceOutlet(const MvSituation& situation) {
  PlaceJointOf<MvCircJoint>(joints, 1, size2, situation);
}

bool VFlatOvalCircTrans::GeometryOK() {
  const double height1 = size1.GetHeight(), width1 = size1.GetWidth();
  // A section that is not flat oval is refused whatever its sizes and length are.
  if (!IsFlatOvalSection(height1, width1)) return false;
  return SizesAboveLining(liningAllowance, {width1, height1, size2.GetWidth()}) && length > 0;
}

std::string VFlatOvalCircTrans::GetDimensionName() {
  // A pattern's text wins outright; an empty one means none applies, and the name is built from
  // the sizes.
  if (std::string pattern = FlatOvalPatternName(*this); !pattern.empty()) return pattern;
  return MvFlatOvalName(model, liningAllowance).End(*this, 0, size1).Diameter(size2.GetWidth()).Text();
}

bool VFlatOvalCircTrans::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height1", "width1");
  AddJointSize(map, 1, "diameter2");
  return true;
}
