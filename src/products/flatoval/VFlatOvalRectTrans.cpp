/*
 * Builds, checks and names a duct piece that goes from a flat-oval end at joint 0 to a flanged
 * rectangular end at joint 1. Initialize creates the joints and zeroes the offsets and length, so
 * the measuring constructor runs it before storing a size. SetDefaultData then derives the length
 * from the two widths through RuleLength, while GeometryOK and GetDimensionName read the same
 * sizes together with the lining allowance.
 */
#include "products/flatoval/VFlatOvalRectTrans.h"

#include <cmath>
#include <utility>

#include "catalogue/MvProportionValues.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "product/VRectFlanged.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalRectTrans, "VFlatOvalRectTrans", "VProduct")

namespace {

// A flanged flat-oval end makes the named length this much longer (mm).
constexpr double kFlangedNameLengthAddition = 2.0;

}  // namespace

VFlatOvalRectTrans::VFlatOvalRectTrans() { VFlatOvalRectTrans::Initialize(); }

VFlatOvalRectTrans::VFlatOvalRectTrans(double height1, double width1, double height2, double width2,
                                       double offsetHeight, double offsetWidth, double length) {
  VFlatOvalRectTrans::Initialize();
  // size2 goes in before SetMeasures, because placing the joints reaches PlaceOutlet, which reads
  // it.
  size2.Set(height2, width2);
  SetMeasures(height1, width1, offsetHeight, offsetWidth, length);
}

void VFlatOvalRectTrans::Initialize() {
  ResetJoints<VFlatOvalMale, VRectFlanged>(joints);
  offsets.Set(0.0, 0.0);
  length = 0.0;
  setName = MvSeriesFlatOval;
}

double VFlatOvalRectTrans::RuleLength(double widthStep) {
  const MvProportionValues& table = FlatOvalProportions();
  return table.foRectTransA * widthStep * widthStep - table.foRectTransB * widthStep + table.foRectTransC;
}

std::vector<MvFlatOvalField> VFlatOvalRectTrans::Fields() {
  // List order is record order. The offsets are bound as two separate reals, where
  // VFlatOvalReducer binds them as one section item.
  return {MvFlatOvalField::Section("height1", "width1", size1),
          MvFlatOvalField::RectSection("height2", "width2", size2),
          MvFlatOvalField::Real("offsetHeight", *offsets.HeightField()),
          MvFlatOvalField::Real("offsetWidth", *offsets.WidthField()), MvFlatOvalField::Real("length", length)};
}

void VFlatOvalRectTrans::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  CentreOutlet();
  // Widths 600 and 400 give |400 - 600| / 2 = 100 as the rule's input, whichever end is wider;
  // heights play no part.
  length = RuleLength(std::abs(size2.GetWidth() - size1.GetWidth()) / 2);
}

void VFlatOvalRectTrans::PlaceOutlet(const MvSituation& situation) { PlaceRectJoint(joints, 1, size2, situation); }

bool VFlatOvalRectTrans::GeometryOK() {
  const double height1 = size1.GetHeight(), width1 = size1.GetWidth();
  const double height2 = size2.GetHeight(), width2 = size2.GetWidth();
  if (!IsFlatOvalSection(height1, width1)) return false;
  // A square outlet passes: 300 x 300 is accepted, 300 wide by 400 high is not.
  return SizesAboveLining(liningAllowance, {width1, height1, width2, height2}) && width2 >= height2;
}

std::string VFlatOvalRectTrans::GetDimensionName() {
  // Only joint 0 is tested. With it flanged a length of 500 prints as 502, and the stored length
  // stays 500.
  const bool flanged = VFlatOvalFlanged::Cast(std::as_const(joints)[0u]) != nullptr;
  return MvFlatOvalName(model, liningAllowance)
      .Size(size2.GetWidth(), size2.GetHeight())
      .End(*this, 0, size1)
      .Length(flanged ? length + kFlangedNameLengthAddition : length)
      .Text();
}
