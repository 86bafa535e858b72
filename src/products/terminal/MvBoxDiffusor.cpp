/*
 * Gives ceiling diffusers under a plenum box their shared joint, grips, heights and box graphics.
 * The subclass supplies the box's sizes through Plenum(), and nearly everything here is derived
 * from them and the four stacked heights. Stretching changes the neck and, where needed, the
 * origin.
 */
#include "products/terminal/MvBoxDiffusor.h"

#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "products/rectangular/MvRectJoints.h"

namespace {

// The box link's connection at the middle of its +x end face, facing +x.
constexpr int kBoxEndFace = 5;

}  // namespace

MvBoxDiffusor::MvBoxDiffusor() { MvBoxDiffusor::Initialize(); }

MvBoxDiffusor::MvBoxDiffusor(double diameter1, double height1, double height2, double height3, double height4,
                             CircJointType jointType)
    : height1(height1), height2(height2), height3(height3), height4(height4) {
  this->diameter1.Set(diameter1);
  // The type must be set before Initialize, which makes the joint from it. The joint cannot be
  // placed here, because placing calls Plenum(), which is still pure virtual while this base is
  // being constructed.
  circJointType = jointType;
  MvBoxDiffusor::Initialize();
}

// The box starts at -distance, so a 400 long box with distance 150 and a 50 spigot puts the joint
// at x = 300.
void MvBoxDiffusor::UpdateJointStructure() {
  const PlenumBox box = Plenum();
  PlaceJointOf<MvCircJoint>(
      joints, 0, diameter1,
      MvSituation(AcGePoint3d(box.spigotLength + box.length - box.distance, 0, SpigotAxisHeight()),
                  AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}

AcGePoint3d MvBoxDiffusor::GetCenter() { return AcGePoint3d(0, 0, SpigotAxisHeight()).transformBy(GetMatrix()); }

void MvBoxDiffusor::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, height4), "Bottom");
  grips.emplace_back(AcGePoint3d(0, 0, SpigotAxisHeight()), "Middle");
  grips.emplace_back(AcGePoint3d(0, 0, BoxTop()), "Top");
}

void MvBoxDiffusor::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling;
}

double MvBoxDiffusor::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double MvBoxDiffusor::GetLocalHeight(HeightLocation location) {
  return LocalHeightAmong(location, BoxTop(), SpigotAxisHeight(), height4);
}

void MvBoxDiffusor::SetHeight(HeightLocation location, double height, bool stretch) {
  if (!stretch) {
    VTerminal::SetHeight(location, height, stretch);
    return;
  }
  // Both heights are taken before the origin moves, since they depend on it.
  double top = GetHeight(HeightTop);
  double bottom = GetHeight(HeightBottom);
  switch (location) {
    case HeightTop:
      top = height;
      break;
    case HeightMiddle:
      top = height + Plenum().spigotDrop;
      break;
    case HeightBottom:
      situation.origin.z = height - GetLocalHeight(HeightBottom);
      bottom = height;
      break;
    default:
      break;
  }
  // The bottom is the top of the face plate, so height4 plays no part. With bottom 2700, height1
  // 300 and height3 50, a top of 3100 leaves a neck of 50.
  const double room = top - (bottom + height1 + height3);
  if (room >= 0) {
    height2 = room;
    return;
  }
  height2 = 0.0;
  // The room is negative here: a top of 3000 in that example gives -50, so the terminal drops by
  // 50 and its top meets 3000. For HeightBottom the requested face height wins and the top ends up
  // higher.
  if (location != HeightBottom) situation.origin.z += room;
}

void MvBoxDiffusor::AddPlenumAndSpigot(MvGraphicalChain& chain) const {
  const PlenumBox box = Plenum();
  // Moves from the diffuser's axis to the middle of the box's length: 50 for a length of 400 and a
  // distance of 150.
  chain.Translate(box.length / 2 - box.distance, 0, 0);
  const MvBoxLink* plenum = chain.AddBoxLink(height1, box.width, box.length);
  chain.Advance(*plenum, kBoxEndFace);
  // From the middle of the end face up to the spigot's axis: height1 300 and a drop of 100 give
  // +50, matching the joint's height.
  chain.Translate(0, 0, height1 / 2 - box.spigotDrop);
  chain.AddPipeLink(diameter1.GetWidth(), box.spigotLength);
}
