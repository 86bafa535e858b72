/*
 * Builds, checks and names a flat-oval piece that narrows, or lowers at equal width, from joint 0
 * to joint 1. The length rule is split in three: LargerStep picks the governing size change,
 * GetLength halves it, and RuleLength adds an allowance chosen by catalogue code. SetDefaultData
 * feeds that rule from the stored sizes and model, and UpdateJoints settles which end is female
 * before the shared base places the joints.
 */
#include "products/flatoval/VFlatOvalReducer.h"

#include <algorithm>
#include <cmath>

#include "catalogue/MvCatalogueCodes.h"
#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/VFlatOvalMale.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalReducer, "VFlatOvalReducer", "VProduct")

VFlatOvalReducer::VFlatOvalReducer() { VFlatOvalReducer::Initialize(); }

VFlatOvalReducer::VFlatOvalReducer(double height1, double width1, double height2, double width2, double offsetHeight,
                                   double offsetWidth, double length) {
  VFlatOvalReducer::Initialize();
  // The outlet size must be in place before SetMeasures places the joints, since PlaceOutlet reads
  // size2.
  size2.Set(height2, width2);
  SetMeasures(height1, width1, offsetHeight, offsetWidth, length);
}

void VFlatOvalReducer::Initialize() {
  ResetJoints<VFlatOvalMale, VFlatOvalMale>(joints);
  offsets.Set(0.0, 0.0);
  setName = MvSeriesFlatOval;
}

double VFlatOvalReducer::LargerStep(double height1, double height2, double width1, double width2) {
  return std::max(std::abs(height1 - height2), std::abs(width1 - width2));
}

double VFlatOvalReducer::RuleLength(double step, std::string_view code, MvCatalogueCodeRole longForm) {
  const MvProportionValues& table = FlatOvalProportions();
  // The step is added as it arrives, so any halving is the caller's job. A code that does not
  // match longForm gets the ordinary allowance.
  return step + (IsCatalogueCodeIgnoringCase(code, longForm) ? table.foReducerLengthAlt : table.foTransLengthAlt);
}

double VFlatOvalReducer::GetLength(double height1, double height2, double width1, double width2,
                                   std::string_view code) {
  // For 800 x 300 to 500 x 200 (width x height) the steps are 300 and 100; the larger, halved,
  // gives 150 plus the allowance.
  return RuleLength(LargerStep(height1, height2, width1, width2) / 2, code,
                    MvCatalogueCodeRole::FlatOvalLongReducerCode);
}

std::vector<MvFlatOvalField> VFlatOvalReducer::Fields() {
  return {MvFlatOvalField::Section("height1", "width1", size1), MvFlatOvalField::Section("height2", "width2", size2),
          MvFlatOvalField::Section("offsetHeight", "offsetWidth", offsets), MvFlatOvalField::Real("length", length)};
}

void VFlatOvalReducer::Exchange(ExchangeMap* map) {
  VFlatOvalOffsetFitting::Exchange(map);
  // Done here and not in the shared base, because VFlatOvalRectTrans publishes no offset type.
  ExchangeOffsetType(map);
}

void VFlatOvalReducer::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  CentreOutlet();
  // model selects the allowance, so the code has to be set before the defaults are applied.
  length = GetLength(size1.GetHeight(), size2.GetHeight(), size1.GetWidth(), size2.GetWidth(), model);
}

void VFlatOvalReducer::UpdateJoints() {
  // Comes first because the base then places whichever joint sits at each end; the other way
  // round, a moved joint would keep the placing of its old end.
  PlaceFemaleJointAtWiderEnd(*this, size1, size2);
  VFlatOvalOffsetFitting::UpdateJoints();
}

void VFlatOvalReducer::PlaceOutlet(const MvSituation& situation) {
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, size2, situation);
}

// Heights are compared only at equal widths: 600 x 300 to 600 x 250 meets the size comparison and
// 600 x 300 to 600 x 300 does not, while a narrower outlet may be the taller one.
bool VFlatOvalReducer::GeometryOK() {
  const double height1 = size1.GetHeight(), width1 = size1.GetWidth();
  const double height2 = size2.GetHeight(), width2 = size2.GetWidth();
  if (!IsFlatOvalSection(height1, width1) || !IsFlatOvalSection(height2, width2)) return false;
  // A reducer never widens, and at equal widths it must lower.
  if (width2 > width1 || (IsSameFlatOvalSize(width2, width1) && height2 >= height1)) return false;
  return SizesAboveLining(liningAllowance, {width1, height1, width2, height2}) && length > 0;
}

std::string VFlatOvalReducer::GetDimensionName() {
  // A non-empty pattern text replaces the built name entirely. The built name has no length in it,
  // so reducers that differ only in length share it.
  if (std::string pattern = FlatOvalPatternName(*this); !pattern.empty()) return pattern;
  return MvFlatOvalName(model, liningAllowance).End(*this, 0, size1).End(*this, 1, size2).Text();
}
