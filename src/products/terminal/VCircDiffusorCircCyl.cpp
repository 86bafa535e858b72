/*
 * Builds a cylindrical diffuser with a circular spigot on its side, files its sizes and places its
 * joint at the spigot's outer end. The joint and the drawing both measure the spigot from the
 * body's axis, so the two formulas must change together. Records without the spigot's distance get
 * half the body's height.
 */
#include "products/terminal/VCircDiffusorCircCyl.h"

#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VCircDiffusorCircCyl, "VCircDiffusorCircCyl", "VTerminal")

namespace {

// The first record version that files the spigot's distance from the top.
constexpr int kFirstWithSpigotDistance = 3;

}  // namespace

VCircDiffusorCircCyl::VCircDiffusorCircCyl(double diameter, double diameter3, double length, double height1,
                                           CircJointType jointType)
    : MvSideDiffusor(jointType), length(length), height1(height1), distance(height1 / 2) {
  this->diameter.Set(diameter);
  this->diameter3.Set(diameter3);
  VCircDiffusorCircCyl::UpdateJointStructure();
}

std::array<MvCircField, 6> VCircDiffusorCircCyl::Fields() {
  return {MvCircField::Section("diameter", diameter),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length),
          MvCircField::Real("height1", height1),
          MvCircField::Int(circJointType),
          MvCircField::Real("distance", distance, kFirstWithSpigotDistance)};
}

void VCircDiffusorCircCyl::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Follows the reading of height1, on which it depends: a height of 200 gives 100.
  if (version < kFirstWithSpigotDistance) distance = height1 / 2;
  PlaceJointsOfRecord();
}

void VCircDiffusorCircCyl::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircDiffusorCircCyl::Exchange(ExchangeMap* map) {
  MvSideDiffusor::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircDiffusorCircCyl::UpdateJointStructure() {
  // The length counts from the body's wall, so the radius is added: diameter3 400 and length 150
  // put the joint at x = 350.
  PlaceJointOf<MvCircJoint>(joints, 0, diameter, ConnectionFrame(diameter3.GetWidth() / 2 + length));
}

void VCircDiffusorCircCyl::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddPipeLink(diameter3.GetWidth(), height1);
  StartConnection(chain, 0);
  // Starting on the axis, the spigot is longer by the body's radius; this leaves no gap at the
  // curved wall and ends it exactly at the joint.
  chain.AddPipeLink(diameter.GetWidth(), length + diameter3.GetWidth() / 2);
}
