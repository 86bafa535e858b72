/*
 * Gives the straight duct its two flanged joints, its Belgian standard lengths and its article
 * text. Initialize has to run first, because it creates the joints that UpdateJointStructure
 * places and that the name and the standard length read. GetDimensionName prefers a pattern's text
 * and otherwise composes one, the country choosing the leading code and how many ends are named.
 * Order data reaches only the printed length.
 */
#include "products/rectangular/VRectStraight.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "catalogue/MvCatalogueCodes.h"
#include "joint/MvRectJoint.h"
#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectStraight, "VRectStraight", "VRectSideProduct")

namespace {

// The lengths Belgium stocks (mm).
constexpr double kBelgianLong = 1500.0;
constexpr double kBelgianMiddle = 1390.0;
constexpr double kBelgianShort = 1345.0;
// Straights up to this length (mm) take the short-straight code in DE, BE, RO and BG.
constexpr double kShortStraight = 900.0;

// The number a text begins with (locale-free); 0 when it begins with none.
double LeadingNumber(const std::string& text) {
  // from_chars leaves the value untouched when it fails, so this 0 is the answer for an empty
  // text. It skips no leading blanks: "1450 mm" gives 1450, " 1450" gives 0.
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Whether the country names the flanges of both ends.
bool NamesBothFlanges(const std::string& country) {
  return VRectFlanged::CountrySupportsIndividualFlanges(country) || IsCountryDeBeRoBg(country) || country == "DK";
}

}  // namespace

VRectStraight::VRectStraight() {
  VRectStraight::Initialize();
  length = VRectStraight::MinLength();
}

VRectStraight::VRectStraight(double height, double width, double length) {
  VRectStraight::Initialize();
  dimension.Set(height, width);
  this->length = length;
  VRectStraight::UpdateJointStructure();
}

void VRectStraight::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged>(joints);
  setName = MvSeriesRect;
  checkSoftJointsOnStretch = true;
}

MvObject* VRectStraight::Clone() {
  MvObject* copy = VRectStraightBase::Clone();
  if (auto* straight = dynamic_cast<VRectStraight*>(copy)) straight->checkSoftJointsOnStretch = checkSoftJointsOnStretch;
  return copy;
}

std::string VRectStraight::DefaultProductCode() const {
  return std::string(CatalogueCode(MvCatalogueCodeRole::RectStraightCode));
}

bool VRectStraight::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "b", "a");
  AddJointSize(map, 1, "b", "a");
  return true;
}

double VRectStraight::Area(double t) { return RectWallsArea(GetWidth(), GetHeight(), length, t); }

double VRectStraight::GetBelgianStandardLength() {
  const auto* start = dynamic_cast<const MvRectJoint*>(std::as_const(joints)[0u]);
  const double w = start != nullptr ? start->dimension.GetWidth() : 0.0;
  const double h = start != nullptr ? start->dimension.GetHeight() : 0.0;
  // The order of the tests decides. 2000 x 1000 reaches the perimeter 6000 and gives 1500; 1000 x
  // 100 gives 1500 for its thin side before its long side is tested; 1000 x 400 gives 1345; 600 x
  // 400 gives 1390. Without a rectangular joint 0 both sides are 0, which also ends at 1500.
  if (2 * (w + h) >= 6000) return kBelgianLong;
  if (std::min(w, h) < 150) return kBelgianLong;
  if (std::max(w, h) > 800) return kBelgianShort;
  return kBelgianMiddle;
}

bool VRectStraight::IsBeligianStandardLength(double value) {
  return IsEqualTol(value, kBelgianLong, 1e-10) || IsEqualTol(value, kBelgianMiddle, 1e-10) ||
         IsEqualTol(value, kBelgianShort, 1e-10);
}

std::string VRectStraight::GetDimensionName(bool withOrderLength) {
  const std::string country = MvRegUnits::GetCountryName();
  const bool bothFlanges = NamesBothFlanges(country);
  if (country != "BE" && !withOrderLength) {
    std::string pattern = bothFlanges ? RectPatternName(*this, {0, 1}) : RectPatternName(*this, {0});
    if (!pattern.empty()) return pattern;
  }

  std::string first = model;
  // The Belgian test goes first: a duct of 800 there is none of the three standard lengths, so it
  // takes the non-standard code and the 900 limit is not consulted.
  if (country == "BE" && !IsBeligianStandardLength()) {
    first = CatalogueCode(MvCatalogueCodeRole::RectNonStandardStraightCode);
  } else if (IsCountryDeBeRoBg(country) && GetLength() <= kShortStraight) {
    first = CatalogueCode(MvCatalogueCodeRole::RectShortStraightCode);
  }

  double shownLength = length;
  if (withOrderLength) {
    std::string orderLength;
    std::string storedLength;
    // The stored length must match the present one printed without decimals. An order length noted
    // for a duct of 1200 is therefore ignored once the duct measures 1300.
    GetExtendedDataValue("ORDERDATA", "RECTORDERLENGTH", orderLength);
    GetExtendedDataValue("ORDERDATA", "RECTLENGTH", storedLength);
    // Only the text shows the order length: the duct keeps its length and its joints.
    if (!orderLength.empty() && storedLength == FormatNumber(GetLength(), 0)) shownLength = LeadingNumber(orderLength);
  }

  MvRectName name(first);
  name.Number(GetWidth()).Number(GetHeight()).Number(shownLength);
  if (bothFlanges) {
    name.Flanges(*this, {0, 1});
  } else {
    name.Flanges(*this, {0});
  }
  return name.Text();
}
