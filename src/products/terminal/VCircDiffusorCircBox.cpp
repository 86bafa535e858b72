/*
 * Describes a circular diffuser under a plenum box by one field list that serves the record and
 * the named parameters. Plenum turns the sizes into the box's measures for the shared box code,
 * which draws the box and spigot after the three cylinders added here. Reading also fills in the
 * spigot's drop for records that do not file it, before the joint is placed.
 */
#include "products/terminal/VCircDiffusorCircBox.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VCircDiffusorCircBox, "VCircDiffusorCircBox", "VTerminalCombination")

namespace {

// The first record version that files the spigot's drop from the box's top.
constexpr int kFirstWithSpigotDrop = 21;

}  // namespace

VCircDiffusorCircBox::VCircDiffusorCircBox() = default;

VCircDiffusorCircBox::VCircDiffusorCircBox(double diameter1, double diameter2, double diameter3, double diameter4,
                                           double height1, double height2, double height3, double height4,
                                           double height5, double length1, double length2, double width,
                                           double distance, CircJointType jointType)
    : MvBoxDiffusor(diameter1, height1, height2, height3, height4, jointType),
      height5(height5),
      length1(length1),
      length2(length2),
      width(width),
      distance(distance) {
  this->diameter2.Set(diameter2);
  this->diameter3.Set(diameter3);
  this->diameter4.Set(diameter4);
  // Here rather than in the base constructor, because the box's sizes and the Plenum override are
  // available only now.
  VCircDiffusorCircBox::UpdateJointStructure();
}

std::array<MvCircField, 14> VCircDiffusorCircBox::Fields() {
  // The diameter1 and height1 to height4 entries belong to the base class but are filed in this
  // list, so that the record keeps a single order.
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter2", diameter2),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Section("diameter4", diameter4),
          MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2),
          MvCircField::Real("height3", height3),
          MvCircField::Real("height4", height4),
          MvCircField::Real("length1", length1),
          MvCircField::Real("length2", length2),
          MvCircField::Real("width", width),
          MvCircField::Real("distance", distance),
          MvCircField::Int(circJointType),
          MvCircField::Real("height5", height5, kFirstWithSpigotDrop)};
}

void VCircDiffusorCircBox::InFields(MvFiler* filer) {
  ReadBoxTerminalParts(filer);
  ReadCircFields(filer, version, Fields());
  // Equal space above and below the spigot: height1 300 and diameter1 200 give 50. This must
  // follow the reading of both sizes and come before the joints are placed.
  if (version < kFirstWithSpigotDrop) height5 = (height1 - diameter1.GetWidth()) / 2;
  PlaceJointsOfRecord();
}

void VCircDiffusorCircBox::OutFields(MvFiler* filer) {
  WriteBoxTerminalParts(filer);
  WriteCircFields(filer, Fields());
}

void VCircDiffusorCircBox::Exchange(ExchangeMap* map) {
  MvBoxDiffusor::Exchange(map);
  ExchangeCircFields(map, Fields());
}

MvBoxDiffusor::PlenumBox VCircDiffusorCircBox::Plenum() const {
  // The last value goes down from the box's top to the spigot's axis, not to its top edge: with a
  // drop of 50 and a diameter of 200 it is 150.
  return {length1, width, distance, length2, height5 + diameter1.GetWidth() / 2};
}

void VCircDiffusorCircBox::GetGraphicalChain(MvGraphicalChain& chain) {
  // The links climb from the face plate to the neck, so the box is added where the neck ends.
  chain.AddPipeLink(diameter4.GetWidth(), height4);
  chain.AddPipeLink(diameter3.GetWidth(), height3);
  chain.AddPipeLink(diameter2.GetWidth(), height2);
  AddPlenumAndSpigot(chain);
}
