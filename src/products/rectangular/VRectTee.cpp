/*
 * Models a rectangular tee with inlet joint 0, branch joint 1 and outlet joint 2. The run length l
 * covers the inlet part n, the branch width h and the outlet part, while m measures the branch
 * from the outlet's branch-side wall; both n and m include the radius. SetDefaultData fills and
 * corrects these sizes, and UpdateJointStructure turns them into joint positions, so it has to
 * follow a change of size. Country rules choose the defaults, the geometry check, the name and the
 * area formula, and InFields converts older records to the present meaning of l and m.
 */
#include "products/rectangular/VRectTee.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "catalogue/MvCatalogueCodes.h"
#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectTee, "VRectTee", "VRectSideProduct")

namespace {

// The records that hold the whole run length, r, e, and m from the outlet's wall.
constexpr int kTeeWholeLengthVersion = 13;
constexpr int kTeeRadiusVersion = 15;
constexpr int kTeeBranchFromOutletVersion = 27;
constexpr int kTeeOffsetVersion = 408;
// The decimals the radius and the length checks are rounded to.
constexpr int kTeeDecimals = 5;
// The shortest straight in "DE", "BE", "RO", "BG" and "PT" (mm).
constexpr double kTeeDinStraight = 50.0;
// The rules of "DE", "BE", "RO" and "BG" (mm): the shortest straight part, the largest
// radius and the longest run.
constexpr double kTeeDinMinStraight = 40.0;
constexpr double kTeeDinMaxRadius = 400.0;
constexpr double kTeeDinMaxLength = 5000.0;

// The value rounded to the decimals by adding a half unit before scaling, as RoundTo
// does, but truncated in double precision: RoundTo saturates the scaled value to the
// 32-bit range, which would cut a radius above 21,474.83647 mm down to that.
double RoundToDecimals(double value, int decimals) {
  if (std::isnan(value)) return value;
  // The half takes the sign of the value so that truncation rounds away from zero on both sides:
  // 12.345678 becomes 12.345683, then 12.34568.
  const double half = value >= 0.0 ? 0.5 : -0.5;
  const double scale = std::pow(10.0, decimals);
  const double unit = std::pow(10.0, -decimals);
  return std::trunc((value + half * unit) * scale) / scale;
}

}  // namespace

VRectTee::VRectTee() { VRectTee::Initialize(); }

VRectTee::VRectTee(double b, double h, double d, double a, double n, double l, double m) {
  // Initialize sets all sizes to zero, so it must come before the assignments. Radius and outlet
  // offset stay 0 here.
  VRectTee::Initialize();
  section.Set(a, b);
  branchWidth = h;
  outletWidth = d;
  inletLength = n;
  length = l;
  branchLength = m;
  VRectTee::UpdateJointStructure();
}

void VRectTee::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged, VRectFlanged>(joints);
  section.Set(0.0, 0.0);
  branchWidth = outletWidth = inletLength = length = branchLength = radius = outletOffset = 0.0;
  setName = MvSeriesRect;
}

bool VRectTee::HasOutletOffset() const {
  return IsCountryDeBeRoBg(MvRegUnits::GetCountryName()) &&
         model == CatalogueCode(MvCatalogueCodeRole::RectOffsetOutletTeeCode);
}

std::array<MvRectField, 6> VRectTee::Fields() {
  return {MvRectField::Section("b", "a", section), MvRectField::Real("h", branchWidth),
          MvRectField::Real("d", outletWidth),     MvRectField::Real("n", inletLength),
          MvRectField::Real("l", length),          MvRectField::Real("m", branchLength)};
}

void VRectTee::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  const std::array<MvRectField, 8> published = {
      MvRectField::Section("b", "a", section), MvRectField::Real("d", outletWidth),
      MvRectField::Real("h", branchWidth),     MvRectField::Real("l", length),
      MvRectField::Real("m", branchLength),    MvRectField::Real("n", inletLength),
      MvRectField::Real("r", radius),          MvRectField::Real("e", outletOffset)};
  // The offset has to stay last in the list, since it is left out by taking the first seven
  // entries.
  ExchangeRectFields(map, std::span(published).first(HasOutletOffset() ? 8 : 7));
}

void VRectTee::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
  // Both values are written whatever the country or code. They follow the six older fields in the
  // order in which InFields reads them.
  const std::array<MvRectField, 2> later = {MvRectField::Real("r", radius), MvRectField::Real("e", outletOffset)};
  WriteRectFields(filer, later);
}

// Reads the fields in the order OutFields writes them, skipping those the record's version does
// not hold, then converts. With h 300, n 200 and an old outlet part of 150, l becomes 650. The
// joints come last because they need the converted sizes.
void VRectTee::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  if (version >= kTeeRadiusVersion) {
    const std::array<MvRectField, 1> r = {MvRectField::Real("r", radius)};
    ReadRectFields(filer, r);
  }
  if (version >= kTeeOffsetVersion) {
    const std::array<MvRectField, 1> e = {MvRectField::Real("e", outletOffset)};
    ReadRectFields(filer, e);
  }
  // Older records hold the outlet part in l and measure m from the inlet's wall.
  if (version < kTeeWholeLengthVersion) length = branchWidth + inletLength + length;
  // With b 500, d 300 and an old m of 200 the new m is 400: the branch end stays where it was,
  // only the wall it is measured from changes.
  if (version < kTeeBranchFromOutletVersion) branchLength = section.GetWidth() + branchLength - outletWidth;
  UpdateJointStructure();
}

// Raises each straight to what its flange needs, and uses s only where the straight is not
// positive and the flange asks for no more than it has. With s 50, a straight of 10 and a need of
// 30 gives 30, 40 with 30 stays 40, and 0 with 0 gives 50. A joint that is not flanged leaves its
// straight alone.
void VRectTee::FitStraightsToFlanges(const std::string& country, double s, std::array<double, 3>& straights) {
  for (unsigned int index = 0; index < straights.size(); ++index) {
    auto* flanged = VRectFlanged::Cast(std::as_const(joints)[index]);
    if (flanged == nullptr) continue;
    const double needed = VRectFlanged::GetInOutLength(flanged, country, this);
    double& straight = straights[index];
    if (needed > straight) {
      straight = needed;
    } else if (straight <= 0) {
      straight = s;
    }
  }
}

void VRectTee::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  const std::string country = MvRegUnits::GetCountryName();
  const bool din = IsCountryDeBeRoBg(country);
  if (din && model != CatalogueCode(MvCatalogueCodeRole::RectOffsetOutletTeeCode)) outletOffset = 0;
  // The radius is settled before any length, because the defaults below are built on it. A radius
  // of 0 survives in three countries and is replaced elsewhere; a negative one is replaced
  // everywhere.
  radius = RoundToDecimals(radius, kTeeDecimals);
  const bool keepsZeroRadius = country == "DE" || country == "RO" || country == "BG";
  if (radius < 0 || (radius == 0 && !keepsZeroRadius)) radius = RectBendRadius();
  const double s = din || country == "PT" ? kTeeDinStraight : RectMinLegLength();

  const double b = section.GetWidth();
  double& h = branchWidth;
  double& d = outletWidth;
  double& n = inletLength;
  double& m = branchLength;
  double& l = length;
  const double r = radius, e = outletOffset;
  if (h <= 0) h = b;
  if (d <= 0) d = b;
  if (n <= 0) n = r + s;
  // With b 500, d 300, r 100, s 50 and no offset, m starts at 150. The next step raises it to 350,
  // which puts the branch end r + s = 150 beyond the inlet's wall.
  if (m <= 0) m = r + s;
  // The branch must reach past the inlet's branch-side wall by the radius and s.
  if (b > d && m + d - e < b + r + s) m = b + r + s - d + e;
  if (l <= 0) l = h + 2 * n;

  // The inlet, branch and outlet straights, in joint order.
  std::array<double, 3> straights = {n - r, m - r, l - (h + n + r)};
  FitStraightsToFlanges(country, s, straights);
  const auto [inlet, branch, outlet] = straights;
  // The run must be summed first, as n is taken back from it. With h 400, r 100 and straights of
  // 80, 50 and 50, l becomes 730, m 150 and n 180, which is the inlet straight plus the radius.
  l = inlet + outlet + h + 2 * r;
  m = branch + r;
  n = l - (outlet + r + h);
}

// The origin lies on the inlet's centre line, in the middle of the branch width. With h 300, n 200
// and l 700 the ends lie at x = -350 and 350. With b 400, d 300, m 250 and no offset the outlet
// centre is at y = 50, its +y wall level with the inlet's, and the branch ends at y = -350. An
// offset shifts outlet and branch end alike.
void VRectTee::UpdateJointStructure() {
  const double a = section.GetHeight(), b = section.GetWidth();
  const double h = branchWidth, d = outletWidth, n = inletLength, e = outletOffset;
  const AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  PlaceRectJoint(joints, 0, section, MvSituation(AcGePoint3d(-h / 2 - n, 0, 0), -x, y));
  PlaceRectJoint(joints, 1, MvRectDim(a, h), MvSituation(AcGePoint3d(0, b / 2 - d - branchLength + e, 0), -y, x));
  PlaceRectJoint(joints, 2, MvRectDim(a, d), MvSituation(AcGePoint3d(length - n - h / 2, (b - d) / 2 + e, 0), x, -y));
}

void VRectTee::GetInsertJointIndices(int& first, int& second) {
  // The straight run goes from inlet to outlet, so the branch, joint 1, is passed over.
  first = 0;
  second = 2;
}

void VRectTee::GetParams(std::vector<double>& params) {
  // The sixth value is the outlet part, not the run: 700 - 300 - 200 = 200 for l 700, h 300 and n
  // 200.
  params = {section.GetWidth(), branchWidth, outletWidth,  section.GetHeight(), inletLength,
            length - branchWidth - inletLength, branchLength, radius};
}

bool VRectTee::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "h");
  AddJointSize(map, 2, "a", "d");
  return true;
}

double VRectTee::MaxSideLength() {
  return std::max({section.GetHeight(), section.GetWidth(), outletWidth, branchWidth});
}

bool VRectTee::DinGeometryOK() {
  const double b = GetData("b"), d = GetData("d"), h = GetData("h"), l = GetData("l");
  const double m = GetData("m"), n = GetData("n"), r = GetData("r"), e = GetData("e");
  // The limits themselves pass. With r 100, n and m must be at least 140; with b 400, d + m - e at
  // least 540; with h 300 and n 200, l at least 640.
  if (r < 0 || r > kTeeDinMaxRadius) return false;
  if (m - r < kTeeDinMinStraight || n - r < kTeeDinMinStraight) return false;
  // The branch end must lie r + 40 beyond the inlet's branch-side wall.
  if (b + r + kTeeDinMinStraight > d + m - e) return false;
  if (h + r + n + kTeeDinMinStraight > l) return false;
  return l <= kTeeDinMaxLength;
}

bool VRectTee::GeometryOK() {
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) return DinGeometryOK();
  if (GetData("a") == 0 && GetData("b") == 0 && GetData("d") == 0 && GetData("h") == 0) return false;
  const double s = RectMinLegLength();
  // Both sums are rounded to five decimals, so a floating-point remainder does not count as a
  // shortfall.
  const double x = RoundToDecimals(radius + s, kTeeDecimals);
  const double y = RoundToDecimals(inletLength + radius + s + branchWidth, kTeeDecimals);
  // Existing tees are sized by this rule: only all three shortfalls together refuse.
  return !(x > inletLength && x > branchLength && y > length);
}

std::string VRectTee::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  const std::string country = MvRegUnits::GetCountryName();
  const double b = section.GetWidth(), h = branchWidth, d = outletWidth, a = section.GetHeight();
  MvRectName name(model);
  name.Number(b).Number(h).Number(d).Number(a);
  if (country != "DK" && country != "SE") {
    name.Number(branchLength).Number(inletLength).Number(length);
    return name.Text();
  }
  if (country == "DK") {
    name.Flanges(*this, {0, 1, 2});
  } else {
    name.Flanges(*this, {0});
  }
  const double r = radius;
  // The lengths are shown as bare straights, with the radius named separately: n 200, m 250, l
  // 700, h 300 and r 100 give 100, 150, 100 and 100.
  name.Number(inletLength - r).Number(branchLength - r).Number(length - h - inletLength - r).Number(r);
  return name.Text();
}

double VRectTee::Area(double t) {
  const double a = section.GetHeight(), b = section.GetWidth();
  const double h = branchWidth, d = outletWidth, l = length, m = branchLength, n = inletLength;
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) {
    // The run counts at its wider end over its full length, and the branch from whichever wall
    // lies farther from its end; t has no effect. With a 200, b 400, d 300, h 300, l 700 and m 250
    // this is 840000 + 250000 = 1090000.
    return 2 * (std::max(b, d) + a) * l + 2 * (h + a) * std::max(m, d + m - b);
  }
  const double A = a + 2 * t, B = b + 2 * t, D = d + 2 * t, H = h + 2 * t;
  // Here the narrower end counts. The same tee with t = 0 gives 700000 + 250000 = 950000. Growing
  // h to H also lengthens the run by 2t.
  return 2 * (std::min(B, D) + A) * (n + H + (l - n - h)) + 2 * (H + A) * m;
}

void VRectTee::GetLocalSides(std::vector<MvRectSide>& sides) {
  const double a = section.GetHeight(), b = section.GetWidth();
  const double h = branchWidth, d = outletWidth, l = length, m = branchLength, n = inletLength;
  const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // Top faces look up (axes -y, x), bottom faces down (y, x).
  const auto face = [&](double cx, double cy, double cz, const AcGeVector3d& first, double extent, double along) {
    return MvRectSide{MvSituation(AcGePoint3d(cx, cy, cz), first, x), extent, along};
  };
  // Top and bottom are split into inlet, branch strip and outlet without overlap, the strip
  // running from the +y wall to the branch end. With n 200, h 300 and l 700 the inlet and outlet
  // centres lie at x = -250 and 250; with b 400, d 300 and m 250 the strip's centre lies at y =
  // -75.
  const double inletX = -(n + h) / 2, outletX = (l - n) / 2, outletY = (b - d) / 2, branchY = b / 2 - (d + m) / 2;
  sides = {MvRectSide{MvSituation(AcGePoint3d((l - 2 * n - h) / 2, b / 2, 0), z, x), a, l},
           face(inletX, 0, a / 2, -y, b, n),
           face(0, branchY, a / 2, -y, d + m, h),
           face(outletX, outletY, a / 2, -y, d, l - n - h),
           face(inletX, 0, -a / 2, y, b, n),
           face(0, branchY, -a / 2, y, d + m, h),
           face(outletX, outletY, -a / 2, y, d, l - n - h)};
}
