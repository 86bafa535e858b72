/*
 * Holds a rectangular reducer as inlet size, outlet size, two offsets and a length, and derives
 * its joints, default length, validity, surface and article text from them. Reading, writing and
 * the parameter exchange share one field table, and reading converts old offsets before it places
 * the joints. The country decides the default length, the length limits, the surface formula and
 * the layout of the text. Code that changes a size afterwards has to call UpdateJointStructure for
 * the joints to follow.
 */
#include "products/rectangular/VRectReducer.h"

#include <algorithm>
#include <cmath>

#include "catalogue/MvCatalogueCodes.h"
#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "products/rectangular/RectOffsetFitting.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectReducer, "VRectReducer", "VProduct")

namespace {

// The records that hold the offsets as they are now: from version 13 on e keeps its
// sign, from 16 on f too.
constexpr int kReducerHeightOffsetVersion = 13;
constexpr int kReducerWidthOffsetVersion = 16;
// The wall slope a default length gives (degrees).
constexpr double kReducerSlope = 60.0;
// The length range in "DE", "BE", "RO" and "BG" (mm).
constexpr double kReducerDinMinLength = 200.0;
constexpr double kReducerDinMaxLength = 2000.0;
// How close offsets lie to a named position in the article texts.
constexpr double kReducerOffsetTolerance = 1e-10;

}  // namespace

VRectReducer::VRectReducer() { VRectReducer::Initialize(); }

VRectReducer::VRectReducer(double b, double a, double d, double c, double e, double f, double l) {
  VRectReducer::Initialize();
  inletSize.Set(b, a);
  outletSize.Set(d, c);
  offsets.Set(e, f);
  length = l;
  SetDIN();
  VRectReducer::UpdateJointStructure();
}

void VRectReducer::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged>(joints);
  length = 0.0;
  setName = MvSeriesRect;
}

std::array<MvRectField, 4> VRectReducer::Fields() {
  return {MvRectField::Section("a", "b", inletSize), MvRectField::Section("c", "d", outletSize),
          MvRectField::Section("f", "e", offsets), MvRectField::Real("l", length)};
}

RectOffsetFitting VRectReducer::Fitting() const {
  // The order is a, b, c, d, e, f, l. The sizes go width first, but the offsets go height first,
  // since e sits in the height slot and f in the width slot.
  return {inletSize.GetWidth(),  inletSize.GetHeight(), outletSize.GetWidth(), outletSize.GetHeight(),
          offsets.GetHeight(), offsets.GetWidth(),   length};
}

void VRectReducer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectReducer::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectReducer::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  const double a = inletSize.GetWidth(), c = outletSize.GetWidth();
  double e = offsets.GetHeight(), f = offsets.GetWidth();
  // Records before 13 pass through both conversions, and the two steps on f together just flip its
  // sign: a 400, c 300 and a stored f of 20 give -80, then -20. Records from 13 to 15 take only
  // the second step, where a stored 0 becomes -100.
  if (version < kReducerHeightOffsetVersion) {
    e = -e;
    f = c - a + f;
  }
  if (version < kReducerWidthOffsetVersion) f = c - a - f;
  offsets.Set(e, f);
  UpdateJointStructure();
}

void VRectReducer::SetDefaultData() {
  VProduct::SetDefaultData();
  // A length already set is kept whatever the sizes are; only zero or less is replaced.
  if (length > 0) return;
  const std::string country = MvRegUnits::GetCountryName();
  if (country == "DK" || IsCountryDeBeRoBg(country)) {
    length = RectFittingTableLength(std::max(inletSize.GetWidth(), inletSize.GetHeight()));
  } else {
    length = RectFittingSlopeLength(Fitting(), kReducerSlope);
  }
}

void VRectReducer::UpdateJointStructure() {
  const double a = inletSize.GetWidth(), b = inletSize.GetHeight();
  const double c = outletSize.GetWidth(), d = outletSize.GetHeight();
  PlaceRectJoint(joints, 0, inletSize,
                 MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  // With a 400, c 300 and f 0 the outlet centre lies at y = -50, so its side at -200 meets the
  // inlet's; f = -100 moves the centre to y = 50, flush with +y. Across the height, b 200, d 100
  // and e 0 give z = 50 and level tops.
  const AcGePoint3d outlet(length / 2, -((a - c) / 2 + offsets.GetWidth()), (b - d) / 2 + offsets.GetHeight());
  PlaceRectJoint(joints, 1, outletSize, MvSituation(outlet, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}

void VRectReducer::GetParams(std::vector<double>& params) {
  params = {inletSize.GetHeight(),  inletSize.GetWidth(), outletSize.GetHeight(), outletSize.GetWidth(),
            -offsets.GetHeight(), -offsets.GetWidth(), length};
}

bool VRectReducer::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "b", "a");
  AddJointSize(map, 1, "d", "c");
  return true;
}

double VRectReducer::MaxSideLength() {
  return std::max({inletSize.GetWidth(), inletSize.GetHeight(), outletSize.GetWidth(), outletSize.GetHeight()});
}

bool VRectReducer::GeometryOK() {
  const std::string country = MvRegUnits::GetCountryName();
  if (!RectFittingShapeOK(Fitting(), country)) return false;
  if (IsCountryDeBeRoBg(country)) return length >= kReducerDinMinLength && length <= kReducerDinMaxLength;
  return true;
}

int VRectReducer::OffsetType(double a, double b, double c, double d, double e, double f) {
  // The first match wins, which matters when a side does not change: with a = c, b 300, d 200 and
  // both offsets 0, the tests for 2, 3 and 4 all hold and the answer is 2. Equal ends with zero
  // offsets count as centred.
  const auto near = [](double x, double y) { return IsEqualTol(x, y, kReducerOffsetTolerance); };
  if (near(f, (c - a) / 2) && near(e, (d - b) / 2)) return 1;
  if (near(f, c - a) && near(e, 0)) return 2;
  if (near(e, 0) && near(f, 0)) return 3;
  if (near(f, (c - a) / 2) && near(e, 0)) return 4;
  if (near(f, 0) && near(e, (d - b) / 2)) return 5;
  return kRectOtherOffset;
}

std::string VRectReducer::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  const std::string country = MvRegUnits::GetCountryName();
  if (IsCountryDeBeRoBg(country)) {
    const double a = GetData("a"), b = GetData("b"), c = GetData("c"), d = GetData("d");
    const double e = GetData("e"), f = GetData("f");
    // This comparison is exact, while OffsetType allows a tolerance. The text here gives e before
    // f; the general text further down gives f first.
    const bool centred = e == (d - b) / 2 && f == (c - a) / 2;
    MvRectName name(CatalogueCode(centred ? MvCatalogueCodeRole::RectSymmetricReducerCode
                                          : MvCatalogueCodeRole::RectAsymmetricReducerCode));
    name.Number(a).Number(b).Number(c).Number(d).Number(e).Number(f).Number(GetData("l"));
    return name.Text();
  }
  const bool hungarian = IsCountryHuChItCz(country);
  if (country != "DK" && country != "SE" && !hungarian) {
    MvRectName name(model);
    name.Number(inletSize.GetWidth()).Number(inletSize.GetHeight());
    name.Number(outletSize.GetWidth()).Number(outletSize.GetHeight());
    name.Number(GetData("f")).Number(GetData("e")).Number(length);
    return name.Text();
  }
  DataMap data;
  GetData(data);
  // Rounding comes first so that a computed remainder such as 1e-7 does not push a centred reducer
  // outside OffsetType's much finer tolerance.
  const double a = RoundedToFourDecimals(data["a"]), b = RoundedToFourDecimals(data["b"]);
  const double c = RoundedToFourDecimals(data["c"]), d = RoundedToFourDecimals(data["d"]);
  const double e = RoundedToFourDecimals(data["e"]), f = RoundedToFourDecimals(data["f"]);
  const double l = RoundedToFourDecimals(data["l"]);
  MvRectName name(model);
  name.Number(a).Number(b).Number(c).Number(d);
  if (hungarian) {
    // These countries tell only centred from the rest, so types 2 to 5 are turned into the
    // other-offset value before the number is written.
    const int type = OffsetType(a, b, c, d, e, f) == 1 ? 1 : kRectOtherOffset;
    name.Number(type).Number(l);
    AppendOtherOffsets(name, type, f, e);
    return name.Text();
  }
  const int type = OffsetType(a, b, c, d, e, f);
  name.Number(l);
  MvRectName typed = RectNameWithOffsetType(name, type);
  AppendOtherOffsets(typed, type, f, e);
  if (country == "DK") {
    typed.Flanges(*this, {0, 1});
  } else {
    typed.Flanges(*this, {0});
  }
  return typed.Text();
}

double VRectReducer::Area(double t) {
  const RectOffsetFitting fitting = Fitting();
  const double a = fitting.a, b = fitting.b, c = fitting.c, d = fitting.d;
  // Outside the DE group each side grows by 2t, hence 4t for a width and a height together: a 400,
  // b 200, c 300, d 200, l 500 and t 1 give 2 · 604 · 500 = 604000. Inside the group t plays no
  // part.
  if (!IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) {
    return 2 * std::max(a + b + 4 * t, c + d + 4 * t) * length;
  }
  const double e = fitting.e, f = fitting.f;
  double slant = 0.0;
  if (e == -(b - d) / 2 && f == -(a - c) / 2) {
    slant = std::trunc(e) >= std::trunc(f) ? std::hypot(length, e) : std::hypot(length, f);
  } else {
    slant = RectFittingEccentricSlant(fitting);
  }
  return 2 * std::max(a + b, c + d) * slant;
}
