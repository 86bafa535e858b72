/*
 * Draws and places a suction head from two lengths and two diameters. One field list serves the
 * record's reading and writing and the named parameters, so its order is the order of the record.
 * The joint's place and diameter are derived from the sizes, which is why both construction and
 * reading place it last.
 */
#include "products/terminal/VEccSuctionHead.h"

#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "joint/VTransferEnd.h"
#include "object/ExchangeMap.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VEccSuctionHead, "VEccSuctionHead", "VTerminal")

VEccSuctionHead::VEccSuctionHead() { VEccSuctionHead::Initialize(); }

VEccSuctionHead::VEccSuctionHead(double length1, double length2, double diameter1, double diameter2)
    : length1(length1), length2(length2) {
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  // The joint has to exist before it can be placed, and the sizes have to be stored before the
  // placing reads them.
  VEccSuctionHead::Initialize();
  VEccSuctionHead::UpdateJointStructure();
}

void VEccSuctionHead::Initialize() { ResetJoints<VTransferEnd>(joints); }

std::array<MvCircField, 4> VEccSuctionHead::Fields() {
  return {MvCircField::Real("length1", length1), MvCircField::Real("length2", length2),
          MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2)};
}

// Records before version 12 filed a joint of another kind, which a new one replaces.
void VEccSuctionHead::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  PlaceJointsOfRecord();
}

void VEccSuctionHead::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VEccSuctionHead::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VEccSuctionHead::UpdateJointStructure() {
  // With length1 100 and length2 200 the joint lies at z = 300.
  PlaceJointOf<MvCircJoint>(
      joints, 0, diameter1,
      MvSituation(AcGePoint3d(0, 0, length1 + length2), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0)));
}

void VEccSuctionHead::GetGraphicalChain(MvGraphicalChain& chain) {
  // The hood is passed its upper diameter first and its mouth second.
  chain.AddEccConicPipeLink(diameter1.GetWidth(), diameter2.GetWidth(), length2);
  chain.AddPipeLink(diameter1.GetWidth(), length1);
}

AcGePoint3d VEccSuctionHead::GetCenter() {
  // Lengths of 100 and 200 give the local height 150, which the product's matrix then takes into
  // the world.
  AcGePoint3d center(0, 0, (length1 + length2) / 2);
  return center.transformBy(GetMatrix());
}

void VEccSuctionHead::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, length2), "Bottom");
}
