/*
 * Builds an offset piece from one section, a length and an offset, and derives its joints, checks
 * and name from them. Fields() is the one list behind named exchange, reading and writing. The
 * joints are placed from the stored measures, so the measures must be set before
 * UpdateJointStructure() runs. EasyWay() alone decides whether the height or the width lies in the
 * plane of the offset, and both the joint placing and the geometry check ask it.
 */
#include "products/flatoval/VFlatOvalSBend.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalSBend, "VFlatOvalSBend", "VProduct")

namespace {

// A flanged joint 0 makes the named length this much longer (mm).
constexpr double kFlangedSBendNameAddition = 4.0;
// The steepest slope of the bent part.
constexpr double kMaxSlope = std::numbers::pi / 4;

}  // namespace

VFlatOvalSBend::VFlatOvalSBend() { VFlatOvalSBend::Initialize(); }

VFlatOvalSBend::VFlatOvalSBend(double height, double width, double length, double offset) {
  // Initialize() comes first because it zeroes the published measures and makes the joints; run
  // later, it would wipe the sizes given here.
  VFlatOvalSBend::Initialize();
  dimension.Set(height, width);
  this->length = length;
  this->offset = offset;
  UpdateJointStructure();
}

void VFlatOvalSBend::Initialize() {
  InitializeExchangeValues();
  ResetJoints<VFlatOvalMale, VFlatOvalMale>(joints);
  setName = MvSeriesFlatOval;
}

// The order here is the order in the filed record, so moving an entry makes existing records
// unreadable or wrong. The lining allowance is not listed, which is why Clone() has to carry it
// over.
std::array<MvFlatOvalField, 3> VFlatOvalSBend::Fields() {
  return {MvFlatOvalField::Section("height", "width", dimension), MvFlatOvalField::Real("length", length),
          MvFlatOvalField::Real("offset", offset)};
}

MvObject* VFlatOvalSBend::Clone() { return CloneKeepingLining<VProduct>(*this); }

void VFlatOvalSBend::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalSBend::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

void VFlatOvalSBend::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalSBend::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  const MvProportionValues& table = FlatOvalProportions();
  // The length is settled first because the default offset is worked out from it: with collars of
  // 50 and a length of 500, the bent part is 400 and the offset 80.
  if (length <= 0) length = (table.foSBendMaxLength + table.foSBendMinLength) / 2;
  if (offset <= 0) offset = (length - 2 * table.foSBendStraight) / 5;
}

void VFlatOvalSBend::UpdateJoints() {
  // The width of each end lies along its y axis: in the plane of the offset, or across
  // it the easy way.
  const AcGeVector3d across = EasyWay() ? AcGeVector3d(0, 0, 1) : AcGeVector3d(0, 1, 0);
  // A length of 500 and an offset of 80 put the ends at (-250, -40) and (250, 40). Joint 1
  // reverses both the direction and the width axis.
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, dimension,
                                MvSituation(AcGePoint3d(-length / 2, -offset / 2, 0), AcGeVector3d(-1, 0, 0), across));
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, dimension,
                                MvSituation(AcGePoint3d(length / 2, offset / 2, 0), AcGeVector3d(1, 0, 0), -across));
}

void VFlatOvalSBend::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length, offset};
}

bool VFlatOvalSBend::GeometryOK() {
  const double height = dimension.GetHeight();
  const double width = dimension.GetWidth();
  if (!IsFlatOvalSection(height, width)) return false;
  const MvProportionValues& table = FlatOvalProportions();
  const double bent = length - 2 * table.foSBendStraight;
  // A bent part of 400 with an offset of 80 has a slope of atan(0.2), about 11.3 degrees; at 300
  // in the plane it must exceed 2 * 0.75 * 300 * 0.2 = 90. A bent part of 0 is refused whatever
  // the offset, as the slope is then 90 degrees either way or not a number.
  const double slope = std::atan(offset / bent);
  const double planeSize = EasyWay() ? height : width;
  return SizesAboveLining(liningAllowance, {width, height}) && length >= table.foSBendMinLength &&
         length <= table.foSBendMaxLength && bent > 2 * (0.75 * planeSize * std::tan(slope)) &&
         std::abs(slope) <= kMaxSlope;
}

std::string VFlatOvalSBend::GetDimensionName() {
  const bool flanged = VFlatOvalFlanged::Cast(std::as_const(joints)[0u]) != nullptr;
  return MvFlatOvalName(model, liningAllowance)
      .Size(dimension.GetWidth(), dimension.GetHeight())
      .Flanges(*this, {0})
      .Length(offset)
      .Length(flanged ? length + kFlangedSBendNameAddition : length)
      .Text();
}

bool VFlatOvalSBend::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height", "width");
  AddJointSize(map, 1, "height", "width");
  return true;
}
