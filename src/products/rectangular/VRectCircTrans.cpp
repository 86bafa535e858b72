/*
 * Connects a rectangular end to a circular one and keeps the circle's position as two offsets, e
 * for the height and f for the width, both 0 when the circle is flush with the top and the -y
 * side. Filing, publishing, joint placement, checks, naming and area work from the same four
 * members. Reading a record brings older offsets to this convention before the joints are placed,
 * so later code meets one convention only. Code that changes a size or the length must call
 * UpdateJointStructure afterwards, since joint 1 depends on all of them.
 */
#include "products/rectangular/VRectCircTrans.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogue/MvCatalogueCodes.h"
#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/VCircMale.h"
#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "products/rectangular/RectOffsetFitting.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectCircTrans, "VRectCircTrans", "VProduct")

namespace {

// The records that hold the offsets as they are now: from version 13 on e, from 16 on f.
constexpr int kTransHeightOffsetVersion = 13;
constexpr int kTransWidthOffsetVersion = 16;
// The wall slope a default length gives (degrees).
constexpr double kTransSlope = 30.0;
// The diameters and lengths of "DE", "BE", "RO" and "BG" (mm).
constexpr double kTransDinMinDiameter = 63.0;
constexpr double kTransDinMaxDiameter = 1600.0;
constexpr double kTransDinMinLength = 300.0;
constexpr double kTransDinMaxLength = 1500.0;

}  // namespace

VRectCircTrans::VRectCircTrans() { VRectCircTrans::Initialize(); }

// Initialize must come first, because it creates the joints that UpdateJointStructure places and
// sets the length back to 0. The calls are qualified because virtual dispatch would not reach a
// further derived class during construction.
VRectCircTrans::VRectCircTrans(double b, double a, double diameter, double e, double f, double l) {
  VRectCircTrans::Initialize();
  rectSize.Set(b, a);
  circSize.Set(diameter);
  offsets.Set(e, f);
  length = l;
  SetDIN();
  VRectCircTrans::UpdateJointStructure();
}

void VRectCircTrans::Initialize() {
  ResetJoints<VRectFlanged, VCircMale>(joints);
  length = 0.0;
  setName = MvSeriesRect;
}

// HeadFields and TailFields serve the publishing, writing and reading alike, so changing their
// order or content changes the record format as well as the named parameters. The diameter stands
// between them because it is filed as a whole item but published as a single real.
std::array<MvRectField, 1> VRectCircTrans::HeadFields() { return {MvRectField::Section("a", "b", rectSize)}; }

std::array<MvRectField, 2> VRectCircTrans::TailFields() {
  return {MvRectField::Section("f", "e", offsets), MvRectField::Real("l", length)};
}

// The circle goes in as a D by D square, hence the diameter twice. The offsets follow as e, then
// f, so the height slot is read before the width slot.
RectOffsetFitting VRectCircTrans::Fitting() const {
  const double diameter = circSize.GetWidth();
  return {rectSize.GetWidth(),  rectSize.GetHeight(), diameter, diameter,
          offsets.GetHeight(), offsets.GetWidth(),  length};
}

void VRectCircTrans::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, HeadFields());
  const std::array<MvRectField, 1> diameter = {MvRectField::Real("d", *circSize.DiameterField())};
  ExchangeRectFields(map, diameter);
  ExchangeRectFields(map, TailFields());
}

void VRectCircTrans::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, HeadFields());
  filer->WriteItem(circSize);
  WriteRectFields(filer, TailFields());
}

void VRectCircTrans::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, HeadFields());
  if (filer->ReadItem(&circSize) != MvDef::eOk) throw MvDef::eRecordRefused;
  ReadRectFields(filer, TailFields());
  SetDIN();
  const double a = rectSize.GetWidth(), diameter = circSize.GetWidth();
  double e = offsets.GetHeight(), f = offsets.GetWidth();
  // Records before version 13 pass through both corrections, which together give f = D/2 - f. With
  // a = 400, D = 200 and a stored f of 200, this step gives 200 + 100 - 400 = -100 and the next
  // 200 - 400 + 100 = -100, the centred value. The corrections need a and D, so they run after the
  // whole record is read.
  if (version < kTransHeightOffsetVersion) {
    e = diameter / 2 - e;
    f = f + diameter / 2 - a;
  }
  // This mirrors the circle across the width: for a = 400 and D = 200 a stored -200 becomes 0, and
  // a stored 0 becomes -200. Running it on a newer record would swap the sides.
  if (version < kTransWidthOffsetVersion) f = diameter - a - f;
  offsets.Set(e, f);
  UpdateJointStructure();
}

void VRectCircTrans::SetDefaultData() {
  VProduct::SetDefaultData();
  // A length already set is kept even when it lies outside the limits applied below; GeometryOK is
  // what refuses it then.
  if (length > 0) return;
  const std::string country = MvRegUnits::GetCountryName();
  if (country == "DK") {
    length = RectFittingTableLength(std::max(rectSize.GetWidth(), rectSize.GetHeight()));
    return;
  }
  length = RectFittingSlopeLength(Fitting(), kTransSlope);
  // Only the derived length is held to the limits: a slope length of 120 becomes 300, and one of
  // 1800 becomes 1500.
  if (IsCountryDeBeRoBg(country)) length = std::clamp(length, kTransDinMinLength, kTransDinMaxLength);
}

void VRectCircTrans::UpdateJointStructure() {
  const double a = rectSize.GetWidth(), b = rectSize.GetHeight(), diameter = circSize.GetWidth();
  PlaceRectJoint(joints, 0, rectSize,
                 MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  // With both offsets 0 the circle touches the top and the -y side. For a = 400, b = 300 and D =
  // 200 its centre is at y = -100, z = 50, so its edge reaches y = -200 and z = 150. The width
  // part is negated because a growing f moves the circle towards -y, while a growing e moves it
  // up.
  const AcGePoint3d end(length / 2, -((a - diameter) / 2 + offsets.GetWidth()),
                        (b - diameter) / 2 + offsets.GetHeight());
  PlaceCircJoint(std::as_const(joints)[1u], circSize, end, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

void VRectCircTrans::GetParams(std::vector<double>& params) {
  const double diameter = circSize.GetWidth();
  // The fourth and fifth values are the distances of the circle's centre from the top and from the
  // -y side: with e = -50 and D = 200 the centre lies 150 below the top.
  params = {rectSize.GetHeight(),
            rectSize.GetWidth(),
            diameter,
            diameter / 2 - offsets.GetHeight(),
            diameter / 2 - offsets.GetWidth(),
            length};
}

bool VRectCircTrans::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "b", "a");
  AddJointSize(map, 1, "d");
  return false;
}

// The diameter does not count, even when it exceeds both sides.
double VRectCircTrans::MaxSideLength() { return std::max(rectSize.GetWidth(), rectSize.GetHeight()); }

// The shape rule applies in every country; the diameter and length limits follow only for the four
// listed ones, and their end values are allowed.
bool VRectCircTrans::GeometryOK() {
  const std::string country = MvRegUnits::GetCountryName();
  if (!RectFittingShapeOK(Fitting(), country)) return false;
  if (!IsCountryDeBeRoBg(country)) return true;
  const double diameter = circSize.GetWidth();
  return diameter >= kTransDinMinDiameter && diameter <= kTransDinMaxDiameter && length >= kTransDinMinLength &&
         length <= kTransDinMaxLength;
}

// The order of the tests decides when positions coincide. With D = b, top, middle and bottom are
// all 0, so e = 0 gives 1 for a centred f and 2 for either side, never 3, 4 or 5. For a = 400, b =
// 300, D = 200, the pair e = 0, f = -200 gives 2.
int VRectCircTrans::OffsetType(double a, double b, double diameter, double e, double f) {
  const double top = 0, bottom = diameter - b, middle = (diameter - b) / 2;
  const double left = 0, right = diameter - a, centre = (diameter - a) / 2;
  if (e == middle && f == centre) return 1;
  if ((e == top && f == right) || (e == bottom && f == left)) return 2;
  if ((e == top && f == left) || (e == bottom && f == right)) return 3;
  if ((e == top || e == bottom) && f == centre) return 4;
  if (e == middle && (f == left || f == right)) return 5;
  return kRectOtherOffset;
}

std::string VRectCircTrans::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  const std::string country = MvRegUnits::GetCountryName();
  if (IsCountryDeBeRoBg(country)) {
    const double a = GetData("a"), b = GetData("b"), diameter = GetData("d");
    const double e = GetData("e"), f = GetData("f");
    std::string code = model;
    if (code == CatalogueCode(MvCatalogueCodeRole::RectCircTransitionCode)) {
      // The comparison is exact, so a circle off centre by a small fraction takes the asymmetric
      // code. A model with any other code keeps it.
      const bool centred = e == (diameter - b) / 2 && f == (diameter - a) / 2;
      code = CatalogueCode(centred ? MvCatalogueCodeRole::RectCircSymmetricTransitionCode
                                   : MvCatalogueCodeRole::RectCircAsymmetricTransitionCode);
    }
    MvRectName name(code);
    name.Number(a).Number(b).Number(diameter).Number(e).Number(f).Number(GetData("l"));
    return name.Text();
  }
  const bool hungarian = IsCountryHuChItCz(country);
  if (country != "DK" && country != "SE" && !hungarian) {
    MvRectName name(model);
    name.Number(rectSize.GetWidth()).Number(rectSize.GetHeight()).Number(circSize.GetWidth());
    // The offsets are written with their signs turned, f before e: a centred 200 circle on a 400
    // by 300 end has f = -100 and e = -50 and shows 100 and 50.
    name.Number(-GetData("f")).Number(-GetData("e")).Number(length);
    return name.Text();
  }
  DataMap data;
  GetData(data);
  // OffsetType compares exactly, so the values are rounded first; otherwise a tiny remainder in an
  // offset would turn a centred or flush circle into type 6.
  const double a = RoundedToFourDecimals(data["a"]), b = RoundedToFourDecimals(data["b"]);
  const double diameter = RoundedToFourDecimals(data["d"]);
  const double e = RoundedToFourDecimals(data["e"]), f = RoundedToFourDecimals(data["f"]);
  MvRectName name(model);
  name.Number(a).Number(b).Number(diameter).Number(RoundedToFourDecimals(data["l"]));
  const int type = OffsetType(a, b, diameter, e, f);
  if (hungarian) {
    // Only the centred position keeps its own number here; types 2 to 5 are named as 6, like any
    // other position.
    const int named = type == 1 ? 1 : kRectOtherOffset;
    name.Number(named);
    AppendOtherOffsets(name, named, f, e);
    return name.Text();
  }
  MvRectName typed = RectNameWithOffsetType(name, type);
  AppendOtherOffsets(typed, type, f, e);
  // Only joint 0 is listed, since the circular end has no flange.
  typed.Flanges(*this, {0});
  return typed.Text();
}

double VRectCircTrans::Area(double t) {
  const RectOffsetFitting fitting = Fitting();
  const double a = fitting.a, b = fitting.b, diameter = fitting.c;
  const double circumference = std::numbers::pi * diameter;
  if (!IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) {
    // The thickness adds 8t to the rectangular perimeter: a = 400, b = 200 and t = 1 give 1208
    // instead of 1200.
    return std::max(2 * (a + b + 4 * t), circumference) * length;
  }
  const double e = fitting.e, f = fitting.f;
  double slant = 0.0;
  // Centred means -e = (b - D)/2 and -f = (a - D)/2, compared in whole millimetres so that
  // fractions do not matter. The steeper offset then sets the slant: a = 500, b = 300, D = 200 and
  // l = 300 give e = -50, f = -150 and hypot(300, 150), about 335.4. The thickness t plays no part
  // in this branch.
  if (std::trunc((b - diameter) / 2) == std::trunc(-e) && std::trunc((a - diameter) / 2) == std::trunc(-f)) {
    slant = std::abs(e) >= std::abs(f) ? std::hypot(length, e) : std::hypot(length, f);
  } else {
    slant = RectFittingEccentricSlant(fitting);
  }
  return std::max(2 * (a + b), circumference) * slant;
}
