/*
 * Models a duct that splits into two parallel outlets, keeping its sizes as the single source for
 * joints, record, parameters, surface and name. Both outlets are laid out downwards from one edge,
 * fixed by the inlet width and the offset, so a change to the first outlet or the gap also moves
 * the second. Joints follow only when UpdateJointStructure runs, which InFields does after
 * bringing older records to the present layout. The country setting affects the validity check and
 * the fallback name.
 */
#include "products/rectangular/VRectYBranch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectYBranch, "VRectYBranch", "VProduct")

namespace {

// The records that hold e.
constexpr int kYBranchOffsetVersion = 408;
// The rules of "DE", "BE", "RO" and "BG" (mm): the smallest gap and the length's range.
constexpr double kYBranchDinMinGap = 40.0;
constexpr double kYBranchDinMinLength = 200.0;
constexpr double kYBranchDinMaxLength = 2000.0;

}  // namespace

VRectYBranch::VRectYBranch() { VRectYBranch::Initialize(); }

void VRectYBranch::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged, VRectFlanged>(joints);
  dimension.Set(0.0, 0.0);
  outletWidth1 = outletGap = outletWidth2 = length = outletOffset = 0.0;
  setName = MvSeriesRect;
}

// The five sizes that records of every version hold, in record order. The offset is left out
// because its presence depends on the version; OutFields and InFields handle it separately.
std::array<MvRectField, 5> VRectYBranch::Fields() {
  return {MvRectField::Section("b", "a", dimension), MvRectField::Real("d", outletWidth1),
          MvRectField::Real("m", outletGap), MvRectField::Real("h", outletWidth2), MvRectField::Real("l", length)};
}

void VRectYBranch::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  const std::array<MvRectField, 6> published = {
      MvRectField::Section("b", "a", dimension), MvRectField::Real("d", outletWidth1),
      MvRectField::Real("h", outletWidth2),      MvRectField::Real("l", length),
      MvRectField::Real("m", outletGap),         MvRectField::Real("e", outletOffset)};
  ExchangeRectFields(map, published);
}

void VRectYBranch::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
  // The offset goes after the five shared fields, so a reader of an older record can simply stop
  // before it.
  const std::array<MvRectField, 1> e = {MvRectField::Real("e", outletOffset)};
  WriteRectFields(filer, e);
}

void VRectYBranch::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  if (version >= kYBranchOffsetVersion) {
    const std::array<MvRectField, 1> e = {MvRectField::Real("e", outletOffset)};
    ReadRectFields(filer, e);
  } else {
    // Older records hold the outlet widths the other way round and centre the gap on
    // the branch's axis.
    std::swap(outletWidth1, outletWidth2);
    // This has to follow the swap, since it needs the width of the outlet that is now first. With
    // b = 400, d = 200 and m = 100 the offset becomes 50: the outer edge lies at y = 250, outlet 1
    // reaches down to 50, and the gap runs from 50 to -50, centred on the axis.
    outletOffset = outletWidth1 + outletGap / 2 - dimension.GetWidth() / 2;
  }
  UpdateJointStructure();
}

// Sizes already positive are kept. The first outlet is settled before the second, which copies it:
// with b = 400 and nothing else set, both outlets become 400, the gap 200 and the length 400.
void VRectYBranch::SetDefaultData() {
  VProduct::SetDefaultData();
  const double b = dimension.GetWidth();
  if (outletWidth1 <= 0) outletWidth1 = b;
  if (outletGap <= 0) outletGap = b / 2;
  if (outletWidth2 <= 0) outletWidth2 = outletWidth1;
  if (length <= 0) length = b;
}

void VRectYBranch::UpdateJointStructure() {
  const double a = dimension.GetHeight(), b = dimension.GetWidth(), d = outletWidth1;
  const AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  // Outlet 1's outer edge lies at y = b/2 + e, outlet 2's upper edge the gap below
  // outlet 1.
  const double edge = b / 2 + outletOffset;
  // The inlet faces -x, against the two outlets, and stays at the origin whatever the offset is.
  PlaceRectJoint(joints, 0, dimension, MvSituation(AcGePoint3d(0, 0, 0), -x, y));
  PlaceRectJoint(joints, 1, MvRectDim(a, d), MvSituation(AcGePoint3d(length, edge - d / 2, 0), x, y));
  // With b = 400, e = 0, d = 200, m = 50 and h = 150 the edge is at y = 200, outlet 1 is centred
  // at 100 and outlet 2 at 200 - 200 - 50 - 75 = -125.
  PlaceRectJoint(joints, 2, MvRectDim(a, outletWidth2),
                 MvSituation(AcGePoint3d(length, edge - d - outletGap - outletWidth2 / 2, 0), x, y));
}

void VRectYBranch::GetParams(std::vector<double>& params) {
  params = {dimension.GetWidth(), dimension.GetHeight(), outletWidth1, outletGap, outletWidth2, length};
}

bool VRectYBranch::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "d");
  AddJointSize(map, 2, "a", "h");
  return true;
}

double VRectYBranch::MaxSideLength() {
  return std::max({dimension.GetHeight(), dimension.GetWidth(), outletWidth1, outletGap, outletWidth2});
}

// Every size but the offset must be positive in all countries; the offset is not checked, as it
// may be 0 or negative.
bool VRectYBranch::GeometryOK() {
  if (!(length > 0 && dimension.GetHeight() > 0 && dimension.GetWidth() > 0 && outletWidth1 > 0 && outletGap > 0 &&
        outletWidth2 > 0)) {
    return false;
  }
  if (!IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) return true;
  const double l = GetData("l");
  // The limits themselves are allowed: a gap of 40 with a length of 200 passes, a length of 2001
  // does not.
  return GetData("m") >= kYBranchDinMinGap && l >= kYBranchDinMinLength && l <= kYBranchDinMaxLength;
}

// Treats the piece as one straight duct of the larger perimeter, gap included, along a slanted
// length.
double VRectYBranch::Area(double) {
  const double a = dimension.GetHeight(), b = dimension.GetWidth();
  const double outlets = outletWidth1 + outletGap + outletWidth2;
  const double perimeter = b >= outlets ? 2 * (a + b) : 2 * (a + outlets);
  // How far the outlet pair's lower edge lies beyond the inlet's, at least e.
  const double shift = std::max(b - outlets + outletOffset, outletOffset);
  // With a = 200, b = 400, outlets and gap together 500, e = 50 and l = 120, the perimeter is
  // 1400, the shift the larger of -50 and 50, and the slanted length 130, which gives 182000 mm².
  return perimeter * std::sqrt(length * length + shift * shift);
}

std::string VRectYBranch::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  const double a = dimension.GetHeight(), b = dimension.GetWidth();
  MvRectName name(model);
  // The fallback name depends on the country: here the height comes first and the offset is
  // included, while the other form starts with the width and leaves the offset out.
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) {
    name.Number(a).Number(b).Number(outletWidth1).Number(outletOffset).Number(outletWidth2).Number(outletGap);
  } else {
    name.Number(b).Number(a).Number(outletWidth1).Number(outletGap).Number(outletWidth2);
  }
  name.Number(length);
  return name.Text();
}
