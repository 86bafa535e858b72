#include "products/terminal/VEccSuctionHead.h"

#include "body/MvGraphicalChain.h"
#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/MvCircJoint.h"
#include "joint/VTransferEnd.h"
#include "object/ExchangeMap.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VEccSuctionHead, "VEccSuctionHead", "VTerminal")

namespace {

// Records before this version filed a joint of another kind, which a new one replaces.
constexpr int kEccHeadFirstWithTransferEnd = 12;

// How close the world x axis must come to a placement's axis.
constexpr double kEccHeadPlacementTolerance = 0.01;

}  // namespace

VEccSuctionHead::VEccSuctionHead() { VEccSuctionHead::Initialize(); }

VEccSuctionHead::VEccSuctionHead(double length1, double length2, double diameter1, double diameter2)
    : length1(length1), length2(length2) {
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  VEccSuctionHead::Initialize();
  VEccSuctionHead::UpdateJointStructure();
}

void VEccSuctionHead::Initialize() { ResetJoints<VTransferEnd>(joints); }

void VEccSuctionHead::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  MvRecordRead::Read(filer, &length1);
  MvRecordRead::Read(filer, &length2);
  MvRecordRead::Read(filer, &diameter1);
  MvRecordRead::Read(filer, &diameter2);
  if (version < kEccHeadFirstWithTransferEnd) Initialize();
  UpdateJointStructure();
}

void VEccSuctionHead::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  filer->WriteItem(length1);
  filer->WriteItem(length2);
  filer->WriteItem(diameter1);
  filer->WriteItem(diameter2);
}

void VEccSuctionHead::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  AddExchangeItem(map, "length1", &length1);
  AddExchangeItem(map, "length2", &length2);
  AddExchangeItem(map, "diameter1", diameter1.DiameterField());
  AddExchangeItem(map, "diameter2", diameter2.DiameterField());
}

void VEccSuctionHead::UpdateJointStructure() {
  PlaceJointOf<MvCircJoint>(
      joints, 0, diameter1,
      MvSituation(AcGePoint3d(0, 0, length1 + length2), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0)));
}

void VEccSuctionHead::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddEccConicPipeLink(diameter1.GetWidth(), diameter2.GetWidth(), length2);
  chain.AddPipeLink(diameter1.GetWidth(), length1);
}

AcGePoint3d VEccSuctionHead::GetCenter() {
  AcGePoint3d center(0, 0, (length1 + length2) / 2);
  return center.transformBy(GetMatrix());
}

void VEccSuctionHead::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, length2), "Bottom");
}

void VEccSuctionHead::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling | PlacementWall | PlacementFloor;
}

VTerminal::PlacementType VEccSuctionHead::GetCurrentPlacement() {
  const AcGeVector3d worldX = AcGeVector3d(1, 0, 0).transformBy(GetMatrix());
  AcGeTol tolerance;
  tolerance.setEqualVector(kEccHeadPlacementTolerance);
  if (worldX.isEqualTo(AcGeVector3d(1, 0, 0), tolerance)) return PlacementCeiling;
  if (worldX.isEqualTo(AcGeVector3d(-1, 0, 0), tolerance)) return PlacementFloor;
  return PlacementWall;
}

double VEccSuctionHead::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double VEccSuctionHead::GetLocalHeight(HeightLocation location) {
  switch (location) {
    case HeightTop:
    case HeightMiddle:
      return length1 + length2;
    case HeightBottom:
      return length2;
    default:
      return 0.0;
  }
}
