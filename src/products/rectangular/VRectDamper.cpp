/*
 * Models a straight damper with the same section at both flanged ends, and lets the country decide
 * its default length, its limits and its name. The shared state is the section and the length,
 * from which the joints are placed after construction and reading. The defaults may change the
 * length without placing the joints again.
 */
#include "products/rectangular/VRectDamper.h"

#include <algorithm>

#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectDamper, "VRectDamper", "VFlowControler")

namespace {

// The largest section (mm²) DE, BE, RO and BG allow a damper.
constexpr double kLargestGermanSection = 400000.0;
// How much longer than high a damper is in Denmark (mm).
constexpr double kDanishExtraLength = 100.0;

}  // namespace

VRectDamper::VRectDamper() { VRectDamper::Initialize(); }

VRectDamper::VRectDamper(double height, double width, double length) {
  VRectDamper::Initialize();
  dimension.Set(height, width);
  // The parameter hides the member, hence this->. The assignment must follow Initialize, which
  // sets the length to 0.
  this->length = length;
  VRectDamper::UpdateJointStructure();
}

void VRectDamper::Initialize() {
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
  length = 0.0;
}

std::array<MvRectField, 2> VRectDamper::Fields() {
  return {MvRectField::Section("a", "b", dimension), MvRectField::Real("l", length)};
}

void VRectDamper::Exchange(ExchangeMap* map) {
  VFlowControler::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectDamper::OutFields(MvFiler* filer) {
  VFlowControler::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectDamper::InFields(MvFiler* filer) {
  VFlowControler::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectDamper::SetDefaultData() {
  VFlowControler::SetDefaultData();
  if (MvRegUnits::GetCountryName() == "DK") {
    // In Denmark a length already set is raised when too short, while a longer one is kept.
    // Elsewhere any positive length stands, and a missing one becomes the height.
    length = std::max(length, dimension.GetHeight() + RectMeasureDefault(kDanishExtraLength));
  } else if (length <= 0) {
    length = dimension.GetHeight();
  }
}

void VRectDamper::UpdateJointStructure() { PlaceRectInLineEnds(joints, dimension, length); }

void VRectDamper::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length};
}

bool VRectDamper::GeometryOK() {
  const double a = dimension.GetWidth();
  const double b = dimension.GetHeight();
  if (a <= 0 || b <= 0) return false;
  const std::string country = MvRegUnits::GetCountryName();
  // The Danish rule needs no separate test for a positive length, because b is already above 0: a
  // height of 300 asks for at least 400.
  if (country == "DK") return length >= b + kDanishExtraLength;
  if (length <= 0) return false;
  // The limit itself is allowed: 800 by 500 gives exactly 400000 and passes, 800 by 501 gives
  // 400800 and fails.
  return !(IsCountryDeBeRoBg(country) && a * b > kLargestGermanSection);
}

// The country decides which joints are handed to the pattern: both in Denmark, the first in
// Sweden, none elsewhere.
std::string VRectDamper::PatternName() {
  const std::string country = MvRegUnits::GetCountryName();
  if (country == "DK") return RectPatternName(*this, {0, 1});
  if (country == "SE") return RectPatternName(*this, {0});
  return RectPatternName(*this, {});
}

std::string VRectDamper::GetDimensionName() {
  // For a damper of another maker the stored size name is returned as it stands, even when empty,
  // and neither the pattern nor the sizes are consulted.
  if (maker != "MERVIK") return productSizeName;
  std::string pattern = PatternName();
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight()).Number(length);
  return name.Text();
}

bool VRectDamper::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "b", "a");
  AddJointSize(map, 1, "b", "a");
  return true;
}

double VRectDamper::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }

double VRectDamper::Area(double t) { return RectWallsArea(dimension.GetWidth(), dimension.GetHeight(), length, t); }
