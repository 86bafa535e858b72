/*
 * Stores, exchanges and draws a ceiling diffuser whose face can be turned under a fixed plenum
 * box. One field list serves reading, writing and exchange, while the plenum's sizes are handed to
 * the base through Plenum. The rotation touches only the two plates and the corner grip, which
 * must use the same angle to stay together.
 */
#include "products/terminal/VRectDiffusorCircBox.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VRectDiffusorCircBox, "VRectDiffusorCircBox", "VTerminalCombination")

VRectDiffusorCircBox::VRectDiffusorCircBox() = default;

VRectDiffusorCircBox::VRectDiffusorCircBox(double width1, double width2, double width3, double length1, double length2,
                                           double length3, double length4, double diameter1, double diameter2,
                                           double height1, double height2, double height3, double height4,
                                           double distance1, double distance2, CircJointType jointType)
    : MvBoxDiffusor(diameter1, height1, height2, height3, height4, jointType),
      length1(length1),
      length2(length2),
      length3(length3),
      length4(length4),
      width1(width1),
      width2(width2),
      width3(width3),
      distance1(distance1),
      distance2(distance2) {
  this->diameter2.Set(diameter2);
  // Comes last, once the sizes that position the joint are stored.
  VRectDiffusorCircBox::UpdateJointStructure();
}

std::array<MvCircField, 16> VRectDiffusorCircBox::Fields() {
  // Record order, shared by InFields and OutFields; a new entry in the middle would shift all
  // later values of existing records.
  return {MvCircField::Real("length1", length1),        MvCircField::Real("length2", length2),
          MvCircField::Real("length3", length3),        MvCircField::Real("length4", length4),
          MvCircField::Real("width1", width1),          MvCircField::Real("width2", width2),
          MvCircField::Real("width3", width3),          MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter2", diameter2), MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2),        MvCircField::Real("height3", height3),
          MvCircField::Real("height4", height4),        MvCircField::Real("distance1", distance1),
          MvCircField::Real("distance2", distance2),    MvCircField::Int(circJointType)};
}

void VRectDiffusorCircBox::InFields(MvFiler* filer) {
  ReadBoxTerminalParts(filer);
  ReadCircFields(filer, version, Fields());
  // Placing has to follow the reading of the fields, since the joint's section and position depend
  // on them.
  PlaceJointsOfRecord();
}

void VRectDiffusorCircBox::OutFields(MvFiler* filer) {
  WriteBoxTerminalParts(filer);
  WriteCircFields(filer, Fields());
}

void VRectDiffusorCircBox::Exchange(ExchangeMap* map) {
  MvBoxDiffusor::Exchange(map);
  ExchangeCircFields(map, Fields());
}

MvBoxDiffusor::PlenumBox VRectDiffusorCircBox::Plenum() const {
  // The members are passed by position: with length2 500 and distance1 200 the box runs from x =
  // -200 to 300.
  return {length2, width1, distance1, length1, distance2};
}

void VRectDiffusorCircBox::GetGraphicalChain(MvGraphicalChain& chain) {
  // Only the link turns: its origin lies on the axis, and the chain's frame stays.
  auto turn = [this](MvBoxLink* link) {
    // Both axes turn by the same angle, so the link's frame stays square.
    link->placement.xAxis.rotateBy(boxRotation, AcGeVector3d::kZAxis);
    link->placement.yAxis.rotateBy(boxRotation, AcGeVector3d::kZAxis);
  };
  turn(chain.AddBoxLink(height4, width3, length4));
  turn(chain.AddBoxLink(height3, width2, length3));
  // Links stack in the order they are added: with height4 10, height3 40 and height2 60 the neck
  // runs from 50 to 110.
  chain.AddPipeLink(diameter2.GetWidth(), height2);
  AddPlenumAndSpigot(chain);
}

void VRectDiffusorCircBox::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  MvBoxDiffusor::GetLocalGripPoints(grips);
  AcGePoint3d corner(-length4 / 2, -width3 / 2, height4);
  // For length4 600, width3 400 and a quarter turn, (-300, -200) becomes (200, -300), still on the
  // turned plate's corner.
  grips.emplace_back(corner.rotateBy(boxRotation, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin), "Corner");
}
