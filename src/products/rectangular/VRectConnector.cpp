/*
 * Joins two duct ends of one section with a short flanged piece whose joints lie half the length
 * either side of the origin. Construction and reading place the joints once the sizes are known.
 * The defaults change the length without placing them, so UpdateJointStructure must follow.
 */
#include "products/rectangular/VRectConnector.h"

#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectConnector, "VRectConnector", "VProduct")

VRectConnector::VRectConnector() { VRectConnector::Initialize(); }

VRectConnector::VRectConnector(double height, double width, double length, double thickness)
    : thickness(thickness), length(length) {
  // Initialize leaves the sizes alone, so the length and thickness set in the initializer list
  // survive it. It must still precede the placing, which needs the joints.
  VRectConnector::Initialize();
  dimension.Set(height, width);
  VRectConnector::UpdateJointStructure();
}

void VRectConnector::Initialize() {
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
}

// This order is the record's; the published order is kept apart in Exchange, so the two can change
// independently.
std::array<MvRectField, 3> VRectConnector::Fields() {
  return {MvRectField::Section("width", "height", dimension), MvRectField::Real("length", length),
          MvRectField::Real("thickness", thickness)};
}

void VRectConnector::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  // Height before width here, unlike the section's width-first publishing.
  const std::array<MvRectField, 4> published = {
      MvRectField::Real("height", *dimension.HeightField()), MvRectField::Real("width", *dimension.WidthField()),
      MvRectField::Real("length", length), MvRectField::Real("thickness", thickness)};
  ExchangeRectFields(map, published);
}

void VRectConnector::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectConnector::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectConnector::SetDefaultData() {
  VProduct::SetDefaultData();
  // Both values are overwritten even when already set, so a length given to the constructor does
  // not outlive this call.
  length = RectConnectorLength();
  thickness = RectConnectorThickness();
}

void VRectConnector::UpdateJointStructure() { PlaceRectInLineEnds(joints, dimension, length); }

void VRectConnector::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length, thickness};
}

bool VRectConnector::GeometryOK() { return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && length > 0; }

std::string VRectConnector::GetDimensionName() {
  if (hasCodePattern()) {
    std::string name = VProduct::GetDimensionName();
    if (!name.empty()) return name;
  }
  return model;
}
