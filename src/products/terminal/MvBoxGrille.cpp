/*
 * Turns the sizes of a plenum-box grille into its record, joint, grips, heights and drawing. The
 * subclass supplies what differs through SpigotOf and HeightsOf, and may extend Fields, the one
 * list behind reading, writing and publishing. The joint and the drawn pipe both come from
 * SpigotOf, so the two must agree there.
 */
#include "products/terminal/MvBoxGrille.h"

#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "products/rectangular/MvRectJoints.h"

namespace {

// Records up to this version hold no combination part.
constexpr int kLastWithoutCombination = 8;

}  // namespace

MvBoxGrille::MvBoxGrille() { MvBoxGrille::Initialize(); }

MvBoxGrille::MvBoxGrille(double width1, double width2, double length1, double length2, double length,
                         double diameter, double height1, double height2, CircJointType jointType)
    : length1(length1),
      length2(length2),
      length(length),
      width1(width1),
      width2(width2),
      height1(height1),
      height2(height2) {
  this->diameter.Set(diameter);
  circJointType = jointType;
  // Stops at making the joint: placing it calls SpigotOf, which is pure virtual here and has no
  // body until the subclass is being constructed.
  MvBoxGrille::Initialize();
}

MvBoxGrille::FieldList MvBoxGrille::Fields() {
  // The order is the record's order, so moving an entry changes the file format. Nine of
  // FieldList's ten places are taken, which leaves a subclass one field of its own.
  return {MvCircField::Real("length1", length1), MvCircField::Real("length2", length2),
          MvCircField::Real("length", length),   MvCircField::Real("width1", width1),
          MvCircField::Real("width2", width2),   MvCircField::Section("diameter", diameter),
          MvCircField::Real("height1", height1), MvCircField::Real("height2", height2),
          MvCircField::Int(circJointType)};
}

void MvBoxGrille::ReadGrilleParts(MvFiler* filer) {
  VTerminal::InFields(filer);
  // A version 8 record goes straight on to the fields; from version 9 the combination part stands
  // between and must be read first.
  if (version > kLastWithoutCombination) VTerminalCombination::InFields(filer);
  ReadCircFields(filer, version, Fields());
}

void MvBoxGrille::InFields(MvFiler* filer) {
  ReadGrilleParts(filer);
  // The spigot's frame depends on the sizes, so the joint waits until the fields are in.
  PlaceJointsOfRecord();
}

void MvBoxGrille::OutFields(MvFiler* filer) {
  WriteBoxTerminalParts(filer);
  WriteCircFields(filer, Fields());
}

void MvBoxGrille::Exchange(ExchangeMap* map) {
  VTerminalCombination::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvBoxGrille::UpdateJointStructure() { PlaceJointOf<MvCircJoint>(joints, 0, diameter, SpigotOf().joint); }

AcGePoint3d MvBoxGrille::GetCenter() { return AcGePoint3d(-length1 / 2, 0, height1 / 2).transformBy(GetMatrix()); }

void MvBoxGrille::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(-length1 / 2, 0, height1 / 2), "Middle");
  grips.emplace_back(AcGePoint3d(-length1 / 2, 0, height1), "Top");
  grips.emplace_back(AcGePoint3d(-length1 / 2, 0, 0), "Bottom");
}

void MvBoxGrille::GetGraphicalChain(MvGraphicalChain& chain) {
  // The link is kept because both the plate and the spigot start from the box, not from the link
  // added before them.
  const MvBoxLink* box = chain.AddBoxLink(height1, width1, length1);
  // The grille plate sits in the middle of the box link's -x face.
  chain.Advance(*box, MvBoxLink::kMinusXSide);
  // From the -x face the link runs along -x, so the thickness length2 comes first, then the size
  // along z and the size along y. In the box above, the first size is the height.
  chain.AddBoxLink(length2, height2, width2);
  const Spigot spigot = SpigotOf();
  chain.Advance(*box, spigot.face);
  // Moves off the middle of the wall to the spigot's axis; a shift of 0 leaves the pipe centred.
  chain.Translate(spigot.shift, 0, 0);
  chain.AddPipeLink(diameter.GetWidth(), length);
}

MvBoxGrille::Levels MvBoxGrille::LevelsOf(PlacementType placement) const {
  const Heights heights = HeightsOf();
  switch (placement) {
    case PlacementCeiling:
      return heights.ceiling;
    case PlacementFloor:
      return heights.floor;
    default:
      return heights.wall;
  }
}

double MvBoxGrille::GetLocalHeight(HeightLocation location, PlacementType placement) {
  const Levels levels = LevelsOf(placement);
  return LocalHeightAmong(location, levels.top, levels.middle, levels.bottom);
}

double MvBoxGrille::GetLocalHeight(HeightLocation location) { return GetLocalHeight(location, PlacementWall); }
