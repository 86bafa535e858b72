/*
 * Describes a diffuser of three stacked cylinders by one field list, which reading, writing and
 * parameter exchange all share. A size therefore has the same name, place and type in each of
 * them. The drawing uses the same sizes, and the base class places the joint on top of the neck.
 */
#include "products/terminal/VCircDiffusorCirc.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VCircDiffusorCirc, "VCircDiffusorCirc", "VTerminal")

VCircDiffusorCirc::VCircDiffusorCirc() = default;

VCircDiffusorCirc::VCircDiffusorCirc(double diameter1, double diameter2, double diameter3, double height1,
                                     double height2, double height3, CircJointType jointType)
    : MvTopDiffusor(height1, height2, height3, jointType) {
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  this->diameter3.Set(diameter3);
  // The neck's section is diameter1, set just above, so the joint can take its size only here.
  VCircDiffusorCirc::UpdateJointStructure();
}

std::array<MvCircField, 7> VCircDiffusorCirc::Fields() {
  // The order is the record's order: moving an entry would make existing records read into the
  // wrong members.
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter2", diameter2),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2),
          MvCircField::Real("height3", height3),
          MvCircField::Int(circJointType)};
}

void VCircDiffusorCirc::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // After all the fields, since the joint's place and section depend on the sizes read.
  PlaceJointsOfRecord();
}

void VCircDiffusorCirc::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircDiffusorCirc::Exchange(ExchangeMap* map) {
  MvTopDiffusor::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircDiffusorCirc::GetGraphicalChain(MvGraphicalChain& chain) {
  // The numbering runs from the top down while the chain climbs, so the links go 3, 2, 1: the
  // plate from 0 to height3, the neck ending at the sum of the heights.
  chain.AddPipeLink(diameter3.GetWidth(), height3);
  chain.AddPipeLink(diameter2.GetWidth(), height2);
  chain.AddPipeLink(diameter1.GetWidth(), height1);
}
