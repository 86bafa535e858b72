/*
 * Settles a louvre damper's length by country and flange type, and later tests the length against
 * the same values. SetDefaultData and GeometryOK both go through DanishLength or the German
 * constant, so a length set by one passes the other's comparison. In Denmark joint 0 must have its
 * final flange type before either runs.
 */
#include "products/rectangular/VRectLouvreDamper.h"

#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VRectLouvreDamper, "VRectLouvreDamper", "VRectDamper")

namespace {

// The one length of louvre dampers in DE, BE, RO and BG (mm).
constexpr double kGermanLength = 185.0;
// The length of a louvre damper whose flange names none of its own (mm).
constexpr double kPlainFlangeLength = 115.0;
// How much longer than high a louvre damper is elsewhere (mm).
constexpr double kExtraLength = 10.0;

}  // namespace

double VRectLouvreDamper::GetLengthFromFlangeType(RectFlangedType type) {
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) return kGermanLength;
  switch (type) {
    case 4:
      return 110.0;
    case 6:
      return 150.0;
    case 7:
      return 170.0;
    default:
      return kPlainFlangeLength;
  }
}

double VRectLouvreDamper::DanishLength() {
  auto* flanged = VRectFlanged::Cast(joints[0u]);
  return flanged != nullptr ? GetLengthFromFlangeType(flanged->GetFlangeType()) : kPlainFlangeLength;
}

void VRectLouvreDamper::SetDefaultData() {
  const std::string country = MvRegUnits::GetCountryName();
  if (country == "DK") {
    length = DanishLength();
    return;
  }
  // The base defaults may change length, so the earlier value is put back and only a missing one
  // is filled in: a height of 300 mm gives 310 outside the listed countries.
  const double kept = length;
  VRectDamper::SetDefaultData();
  length = kept;
  if (length <= 0) {
    length = IsCountryDeBeRoBg(country) ? kGermanLength : dimension.GetHeight() + RectMeasureDefault(kExtraLength);
  }
}

bool VRectLouvreDamper::GeometryOK() {
  if (dimension.GetWidth() <= 0 || dimension.GetHeight() <= 0 || length <= 0) return false;
  const std::string country = MvRegUnits::GetCountryName();
  // Exact equality works because the defaults assign these same constants. A Danish damper whose
  // flange type changes from 4 to 6 fails at 110 until its defaults are set again.
  if (country == "DK") return length == DanishLength();
  if (IsCountryDeBeRoBg(country)) return length == kGermanLength;
  return true;
}

std::string VRectLouvreDamper::GetDimensionName() {
  std::string pattern = PatternName();
  if (!pattern.empty()) return pattern;
  const std::string country = MvRegUnits::GetCountryName();
  MvRectName name(model);
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight());
  if (country == "DK") {
    name.Flanges(*this, {0, 1});
  } else if (country == "SE") {
    name.Flanges(*this, {0});
  } else {
    name.Number(length);
  }
  return name.Text();
}
