/*
 * Keeps a rectangular body and a circular connection side by side: the circle sizes the joints,
 * and the body answers the height query. The constructor and InFields set the sizes first and
 * place the spigots last. Exchange publishes height and width one by one, while the record holds
 * them as one section item.
 */
#include "products/rectangular/VRectCircSilencer.h"

#include <array>

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/VCircMale.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VRectCircSilencer, "VRectCircSilencer", "VProduct")

VRectCircSilencer::VRectCircSilencer() { VRectCircSilencer::Initialize(); }

VRectCircSilencer::VRectCircSilencer(double height, double width, double diameter, double length) : length(length) {
  // Initialize only makes the joints, so the length set in the initializer list survives it.
  VRectCircSilencer::Initialize();
  rectDimension.Set(height, width);
  this->diameter.Set(diameter);
  VRectCircSilencer::UpdateJointStructure();
}

void VRectCircSilencer::Initialize() { ResetJoints<VCircMale, VCircMale>(joints); }

void VRectCircSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  const std::array<MvRectField, 4> published = {
      MvRectField::Real("height", *rectDimension.HeightField()), MvRectField::Real("width", *rectDimension.WidthField()),
      MvRectField::Real("diameter", *diameter.DiameterField()), MvRectField::Real("length", length)};
  ExchangeRectFields(map, published);
}

void VRectCircSilencer::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(rectDimension);
  filer->WriteItem(diameter);
  filer->WriteItem(length);
}

void VRectCircSilencer::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // A failed read refuses the record before the spigots are placed.
  if (filer->ReadItem(&rectDimension) != MvDef::eOk || filer->ReadItem(&diameter) != MvDef::eOk ||
      filer->ReadItem(&length) != MvDef::eOk) {
    throw MvDef::eRecordRefused;
  }
  UpdateJointStructure();
}

void VRectCircSilencer::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter, length / 2); }

double VRectCircSilencer::GetLocalHeight(HeightLocation location) {
  // isParallelTo also accepts the opposite direction, so a product turned upside down is treated
  // alike. A body 300 high and 500 wide reaches 250 from the axis when the second axis is
  // vertical, and 150 in every other position.
  const double half = situation.yAxis.isParallelTo(AcGeVector3d(0, 0, 1)) ? rectDimension.GetWidth() / 2
                                                                          : rectDimension.GetHeight() / 2;
  return SymmetricLocalHeight(location, half);
}

void VRectCircSilencer::GetParams(std::vector<double>& params) {
  params = {rectDimension.GetHeight(), rectDimension.GetWidth(), diameter.GetWidth(), length};
}

bool VRectCircSilencer::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter", 2);
  return true;
}
