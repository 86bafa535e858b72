/*
 * Models a wall grille from six sizes, with joint 0 at the local origin. Fields() binds the sizes
 * to their names in one list, which reading, writing and exchange all share, so its order is also
 * the record's order. The neck's section feeds both the joint and the drawn body, so the two must
 * change together.
 */
#include "products/terminal/VGrillRect.h"

#include "product/MvGraphicalChain.h"
#include "filing/MvRectDim.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VGrillRect, "VGrillRect", "VTerminal")

VGrillRect::VGrillRect() { VGrillRect::Initialize(); }

// The constructor runs this as well, so a new object has its joint before any size is read.
void VGrillRect::Initialize() { ResetJoints<VRectFlanged>(joints); }

std::array<MvCircField, 6> VGrillRect::Fields() {
  return {MvCircField::Real("height", height),   MvCircField::Real("width", width),
          MvCircField::Real("length1", length1), MvCircField::Real("length2", length2),
          MvCircField::Real("minor", minor),     MvCircField::Real("major", major)};
}

void VGrillRect::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Comes last because joint 0 takes its section from minor and major, which must have been read
  // by then.
  PlaceJointsOfRecord();
}

void VGrillRect::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VGrillRect::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VGrillRect::UpdateJointStructure() {
  PlaceRectJoint(joints, 0, MvRectDim(minor, major),
                 MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}

AcGePoint3d VGrillRect::GetCenter() { return AcGePoint3d(-length1, 0, 0).transformBy(GetMatrix()); }

void VGrillRect::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(-length1, 0, 0), "Middle");
  grips.emplace_back(AcGePoint3d(-length1, 0, minor / 2), "Top");
}

void VGrillRect::GetGraphicalChain(MvGraphicalChain& chain) {
  // A box link is centred on its frame and rises from it, hence half the neck back and half its
  // height down. With length1 100 and minor 40 the start is (-50, 0, -20), and the neck fills x
  // -100 to 0 and z -20 to 20.
  chain.Translate(-length1 / 2, 0, -minor / 2);
  const MvBoxLink* neck = chain.AddBoxLink(minor, major, length1);
  chain.Advance(*neck, MvBoxLink::kMinusXSide);
  // The frame now faces -x, so the link's first size, its rise, is the plate's thickness.
  chain.AddBoxLink(length2, height, width);
}

double VGrillRect::GetLocalHeight(HeightLocation location, PlacementType placement) {
  switch (placement) {
    case PlacementCeiling:
      return LocalHeightAmong(location, 0, 0, -length2);
    case PlacementFloor:
      return LocalHeightAmong(location, length2, 0, 0);
    default:
      return GetLocalHeight(location);
  }
}

double VGrillRect::GetLocalHeight(HeightLocation location) { return SymmetricLocalHeight(location, minor / 2); }
