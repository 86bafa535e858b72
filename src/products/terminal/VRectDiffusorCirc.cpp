/*
 * Stores, exchanges and draws a stepped ceiling diffuser with a round neck. Reading, writing and
 * exchange go through one field list, so they stay in step. The sizes must be in place before the
 * joint is positioned, both on construction and after reading. Drawing stacks the parts upwards
 * from the face.
 */
#include "products/terminal/VRectDiffusorCirc.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VRectDiffusorCirc, "VRectDiffusorCirc", "VTerminal")

VRectDiffusorCirc::VRectDiffusorCirc() = default;

VRectDiffusorCirc::VRectDiffusorCirc(double width1, double width2, double length1, double length2, double diameter,
                                     double height1, double height2, double height3, CircJointType jointType)
    : MvTopDiffusor(height1, height2, height3, jointType),
      length1(length1),
      length2(length2),
      width1(width1),
      width2(width2) {
  // Set before the joint is placed, because the joint takes its section from this diameter.
  this->diameter.Set(diameter);
  VRectDiffusorCirc::UpdateJointStructure();
}

std::array<MvCircField, 9> VRectDiffusorCirc::Fields() {
  // The order is that of the record, so moving an entry would misread existing ones. The entries
  // give access to the members themselves: reading through them fills the object.
  return {MvCircField::Real("length1", length1),
          MvCircField::Real("length2", length2),
          MvCircField::Real("width1", width1),
          MvCircField::Real("width2", width2),
          MvCircField::Section("diameter", diameter),
          MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2),
          MvCircField::Real("height3", height3),
          MvCircField::Int(circJointType)};
}

void VRectDiffusorCirc::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  PlaceJointsOfRecord();
}

void VRectDiffusorCirc::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VRectDiffusorCirc::Exchange(ExchangeMap* map) {
  MvTopDiffusor::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VRectDiffusorCirc::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddBoxLink(height3, width2, length2);
  chain.AddBoxLink(height2, width1, length1);
  // With height3 10 and height2 40 the neck starts at 50.
  chain.AddPipeLink(diameter.GetWidth(), height1);
}

void VRectDiffusorCirc::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  MvTopDiffusor::GetLocalGripPoints(grips);
  grips.emplace_back(AcGePoint3d(-width2 / 2, -length2 / 2, height3), "Corner");
}
