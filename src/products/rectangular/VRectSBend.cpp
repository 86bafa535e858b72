/*
 * Models an S-shaped duct piece: it fills in missing sizes, places the two end joints, checks that
 * the bends fit into the length, and gives the surface and article text. The offset is the height
 * between the top edges of inlet and outlet, and the joint positions and the bottom offset in the
 * text follow from it. InFields must walk the record in the order OutFields writes it.
 * SetDefaultData does not itself place the joints after filling in sizes, so UpdateJointStructure
 * has to follow it.
 */
#include "products/rectangular/VRectSBend.h"

#include <algorithm>
#include <cmath>

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectSBend, "VRectSBend", "VProduct")

namespace {

// The straight at each end (mm, in the user's unit).
constexpr double kSBendStraight = 30.0;
// In Denmark a missing length is the height and this (mm).
constexpr double kSBendDanishAddition = 250.0;
// At or below this an outlet height counts as none (mm).
constexpr double kSBendNoHeight = 0.00001;
// The length range of an S-bend in "DE", "BE", "RO" and "BG": from the height and this
// (mm) up to the maximum.
constexpr double kSBendDinAddition = 80.0;
constexpr double kSBendDinMaxLength = 2000.0;
// The records that hold the outlet height, the second width, the offset's sign as now.
constexpr int kSBendOutletHeightVersion = 400;
constexpr int kSBendOutletWidthVersion = 13;
constexpr int kSBendOffsetSignVersion = 16;

}  // namespace

VRectSBend::VRectSBend() { VRectSBend::Initialize(); }

// Passing a twice makes the outlet width equal to the inlet width.
VRectSBend::VRectSBend(double b, double a, double e, double l, double s1, double s2, double x)
    : VRectSBend(b, a, a, e, l, s1, s2, x) {}

VRectSBend::VRectSBend(double b, double a, double w, double e, double l, double s1, double s2, double x) {
  // Initialize zeroes the sizes, so it has to come first. The section must also be set before
  // SetOutletHeightFrom, which falls back on its height when x is not positive.
  VRectSBend::Initialize();
  dimension.Set(b, a);
  outletWidth = w;
  offset = e;
  length = l;
  inletStraight = s1;
  outletStraight = s2;
  SetOutletHeightFrom(x);
  VRectSBend::UpdateJointStructure();
}

void VRectSBend::SetOutletHeightFrom(double x) { outletHeight = x > 0 ? x : dimension.GetHeight(); }

void VRectSBend::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged>(joints);
  dimension.Set(0.0, 0.0);
  outletHeight = outletWidth = offset = length = inletStraight = outletStraight = 0.0;
  setName = MvSeriesRect;
}

void VRectSBend::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  // The two straights and the second width are filed but left out of this table, so it does not
  // publish them by name.
  const std::array<MvRectField, 4> published = {MvRectField::Section("a", "b", dimension),
                                                MvRectField::Real("d", outletHeight),
                                                MvRectField::Real("e", offset), MvRectField::Real("l", length)};
  ExchangeRectFields(map, published);
}

void VRectSBend::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  const std::array<MvRectField, 7> record = {
      MvRectField::Section("a", "b", dimension), MvRectField::Real("d", outletHeight),
      MvRectField::Real("e", offset),            MvRectField::Real("l", length),
      MvRectField::Real("s1", inletStraight),    MvRectField::Real("s2", outletStraight),
      MvRectField::Real("w", outletWidth)};
  WriteRectFields(filer, record);
}

void VRectSBend::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  const std::array<MvRectField, 1> head = {MvRectField::Section("a", "b", dimension)};
  const std::array<MvRectField, 1> height = {MvRectField::Real("d", outletHeight)};
  const std::array<MvRectField, 4> run = {MvRectField::Real("e", offset), MvRectField::Real("l", length),
                                          MvRectField::Real("s1", inletStraight),
                                          MvRectField::Real("s2", outletStraight)};
  const std::array<MvRectField, 1> width = {MvRectField::Real("w", outletWidth)};
  ReadRectFields(filer, head);
  // Which fields a record holds depends on its version, so it is read in pieces. A version 14
  // record has a w but no d: the outlet height becomes b, w is read and the offset changes sign.
  if (version >= kSBendOutletHeightVersion) {
    ReadRectFields(filer, height);
  } else {
    outletHeight = dimension.GetHeight();
  }
  ReadRectFields(filer, run);
  if (version >= kSBendOutletWidthVersion) {
    ReadRectFields(filer, width);
  } else {
    outletWidth = dimension.GetWidth();
  }
  // Older records store the offset with the opposite sign.
  if (version < kSBendOffsetSignVersion) offset = -offset;
  for (double* straight : {&inletStraight, &outletStraight}) {
    if (*straight <= 0) *straight = RectMeasureDefault(kSBendStraight);
  }
  UpdateJointStructure();
}

void VRectSBend::SetDefaultData() {
  VProduct::SetDefaultData();
  const std::string country = MvRegUnits::GetCountryName();
  const double b = dimension.GetHeight();
  inletStraight = outletStraight = RectMeasureDefault(kSBendStraight);
  // The offset is settled before the length, which may be built from it. With b 200 and nothing
  // else set, the offset is 100; Denmark then takes 450 and keeps it, while elsewhere the length
  // becomes 60 + 400 = 460. A positive length shorter than the two straights is replaced as well.
  if (offset <= 0) offset = b / 2;
  if (country == "DK" && length <= 0) length = b + kSBendDanishAddition;
  if (length < inletStraight + outletStraight) length = inletStraight + outletStraight + 4 * offset;
  // Only Denmark and the DE group let the outlet take a height of its own.
  if (country == "DK" || IsCountryDeBeRoBg(country)) {
    if (outletHeight <= kSBendNoHeight) outletHeight = b;
  } else {
    outletHeight = b;
  }
}

void VRectSBend::UpdateJointStructure() {
  const double b = dimension.GetHeight();
  PlaceRectJoint(joints, 0, dimension,
                 MvSituation(AcGePoint3d(-length / 2, 0, -offset / 2), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  // The outlet's top lies at (b + e) / 2 whatever its height, which is e above the inlet's top: b
  // 200, e 100 and an outlet height of 150 give a centre at 75 and tops at 50 and 150.
  PlaceRectJoint(joints, 1, MvRectDim(outletHeight, dimension.GetWidth()),
                 MvSituation(AcGePoint3d(length / 2, 0, (b + offset - outletHeight) / 2), AcGeVector3d(1, 0, 0),
                             AcGeVector3d(0, 1, 0)));
}

void VRectSBend::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), offset, length, inletStraight, outletStraight, outletHeight};
}

bool VRectSBend::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "b", "a");
  AddJointSize(map, 1, "b", "a");
  return true;
}

double VRectSBend::MaxSideLength() { return std::max({dimension.GetWidth(), dimension.GetHeight(), outletHeight}); }

double VRectSBend::Area(double t) {
  // The taller end sets the perimeter, and the offset is added to the run: a 300, b 200, outlet
  // height 150, l 460, e 100 and t 0 give 1000 · 560 = 560000.
  const double perimeter = 2 * ((dimension.GetWidth() + 2 * t) +
                                std::max(dimension.GetHeight() + 2 * t, outletHeight + 2 * t));
  return perimeter * (length + std::abs(offset));
}

bool VRectSBend::GeometryOK() {
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) {
    const double b = GetData("b");
    const double l = GetData("l");
    return b + kSBendDinAddition <= l && l <= kSBendDinMaxLength;
  }
  const double a = dimension.GetWidth();
  const double b = dimension.GetHeight();
  if (!(a > 0 && b > 0)) return false;
  // The two bends need b · tan(atan(|e| / u) / 2) when the sloped middle runs over the
  // horizontal distance u.
  const double u = RectMeasureDefault(1.0);
  // The tangent stays below 1, so the bends take less than b. For b 200, e 100 and u 1 it is about
  // 0.990, and with straights of 30 the length must exceed 1 + 60 + 198 = 259.
  const double bends = b * std::tan(0.5 * std::atan(std::abs(offset) / u));
  return length > u + inletStraight + outletStraight + bends;
}

std::string VRectSBend::GetDimensionName() {
  const std::string country = MvRegUnits::GetCountryName();
  const bool danish = country == "DK";
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  const double a = dimension.GetWidth();
  const double b = dimension.GetHeight();
  MvRectName name(model);
  // Of the DE group only "DE" itself uses this layout, with the height first. With b 200, an
  // offset of 100 and an outlet height of 150, the fourth number is 100 + 200 - 150 = 150.
  if (danish || country == "DE") {
    // The fourth number is the offset of the bottom edges.
    name.Number(b).Number(a).Number(outletHeight).Number(std::abs(offset) + b - outletHeight).Number(length);
    if (danish) name.Flanges(*this, {0, 1});
  } else {
    name.Number(a).Number(b).Number(offset).Number(length);
  }
  return name.Text();
}
