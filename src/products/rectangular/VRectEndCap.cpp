/*
 * Closes a duct end with a flat face and offers that face as a wall for taps. The origin stays on
 * the face, so the depth moves only the joint. The depth is filed but not published as a named
 * parameter, and SetDefaultData replaces it from the proportions; the joint must be placed again
 * after that. The value constructor and InFields place it themselves.
 */
#include "products/rectangular/VRectEndCap.h"

#include <algorithm>

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VRectEndCap, "VRectEndCap", "VRectSideProduct")

VRectEndCap::VRectEndCap() { VRectEndCap::Initialize(); }

VRectEndCap::VRectEndCap(double height, double width, double depth) : depth(depth) {
  // Initialize leaves the depth alone, which keeps the value taken by the initializer list.
  VRectEndCap::Initialize();
  dimension.Set(height, width);
  VRectEndCap::UpdateJointStructure();
}

void VRectEndCap::Initialize() {
  ResetJoints<VRectFlanged>(joints);
  setName = MvSeriesRect;
}

std::array<MvRectField, 2> VRectEndCap::Fields() {
  return {MvRectField::Section("a", "b", dimension), MvRectField::Real("depth", depth)};
}

void VRectEndCap::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  // Only the section is exchanged, so the depth cannot be reached by name through this map entry
  // list.
  const std::array<MvRectField, 1> published = {MvRectField::Section("a", "b", dimension)};
  ExchangeRectFields(map, published);
}

void VRectEndCap::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectEndCap::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectEndCap::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  // Unlike the usual fill-in of missing values, this overwrites a depth that was read or passed to
  // the constructor.
  depth = RectEndCapDepth();
}

void VRectEndCap::UpdateJointStructure() {
  // A depth of 30 puts the joint at (-30, 0, 0), facing back into the duct.
  PlaceRectJoint(joints, 0, dimension,
                 MvSituation(AcGePoint3d(-depth, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
}

void VRectEndCap::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), depth};
}

bool VRectEndCap::GeometryOK() { return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && depth > 0; }

bool VRectEndCap::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "b", "a");
  AddJointSize(map, 1, "b", "a");
  return true;
}

double VRectEndCap::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }

// Only the face counts, not the rim along the depth: 400 x 200 with t = 10 gives 420 * 220 =
// 92400.
double VRectEndCap::Area(double t) { return (dimension.GetWidth() + 2 * t) * (dimension.GetHeight() + 2 * t); }

void VRectEndCap::GetLocalSides(std::vector<MvRectSide>& sides) {
  // The axes are ordered so that their cross product, +y by +z, is +x, the outward normal of the
  // face.
  sides = {{MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)), dimension.GetWidth(),
            dimension.GetHeight()}};
}

std::string VRectEndCap::GetDimensionName() {
  const std::string country = MvRegUnits::GetCountryName();
  if (hasCodePattern()) {
    // The pattern's text, even an empty one.
    std::string name = VProduct::GetDimensionName();
    // An empty text stays empty: a flange text alone would not name the article.
    if (!name.empty() && (country == "DK" || country == "SE")) AppendFlangeToDimensionName(name, this, 0);
    return name;
  }
  MvRectName name(model);
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight());
  return name.Text();
}
