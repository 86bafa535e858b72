/*
 * Models a short in-line piece with two equal flanged ends, described by a section and a length.
 * The record and the named parameters share one field list, and both joints are derived from the
 * members, so they must be placed again after a size changes; the value constructor and InFields
 * do this themselves. The article text depends on the country, which decides the flanges named and
 * whether the length appears.
 */
#include "products/rectangular/VRectDuctFlexConnection.h"

#include <algorithm>

#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectDuctFlexConnection, "VRectDuctFlexConnection", "VRectSideProduct")

VRectDuctFlexConnection::VRectDuctFlexConnection() { VRectDuctFlexConnection::Initialize(); }

VRectDuctFlexConnection::VRectDuctFlexConnection(double height, double width, double length) : length(length) {
  // The length is already set by the initializer list, so Initialize must not clear it. The joints
  // have to exist before they can be placed.
  VRectDuctFlexConnection::Initialize();
  dimension.Set(height, width);
  VRectDuctFlexConnection::UpdateJointStructure();
}

void VRectDuctFlexConnection::Initialize() {
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
}

std::array<MvRectField, 2> VRectDuctFlexConnection::Fields() {
  return {MvRectField::Section("a", "b", dimension), MvRectField::Real("l", length)};
}

void VRectDuctFlexConnection::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectDuctFlexConnection::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectDuctFlexConnection::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Reads in the order OutFields wrote, after the product part; the joints follow last because
  // they depend on both values.
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectDuctFlexConnection::UpdateJointStructure() { PlaceRectInLineEnds(joints, dimension, length); }

void VRectDuctFlexConnection::GetParams(std::vector<double>& params) {
  // Height comes first here, while the article text starts with the width.
  params = {dimension.GetHeight(), dimension.GetWidth(), length};
}

bool VRectDuctFlexConnection::GeometryOK() {
  return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && length > 0;
}

std::string VRectDuctFlexConnection::GetDimensionName() {
  const std::string country = MvRegUnits::GetCountryName();
  const bool danish = country == "DK";
  if (country == "SE") {
    // The list holds the joints whose flange texts are added: the first end only in "SE", both
    // ends in "DK", DE, BE, RO and BG, none elsewhere. An empty result falls through to the text
    // built below.
    std::string pattern = RectPatternName(*this, {0});
    if (!pattern.empty()) return pattern;
  } else {
    std::string pattern = IsCountryDeBeRoBg(country) || danish ? RectPatternName(*this, {0, 1})
                                                               : RectPatternName(*this, {});
    if (!pattern.empty()) return pattern;
  }
  MvRectName name(model);
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight());
  // For a = 400, b = 200, l = 150 the numbers are 400 and 200 in "DK", followed by both flanges;
  // elsewhere 400, 200 and 150, with joint 0's flange added in "SE". DE, BE, RO and BG get no
  // flange text on this path.
  if (danish) {
    name.Flanges(*this, {0, 1});
  } else {
    name.Number(length);
    if (country == "SE") name.Flanges(*this, {0});
  }
  return name.Text();
}

bool VRectDuctFlexConnection::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "b");
  return true;
}

double VRectDuctFlexConnection::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }

double VRectDuctFlexConnection::Area(double t) { return RectWallsArea(dimension.GetWidth(), dimension.GetHeight(), length, t); }
