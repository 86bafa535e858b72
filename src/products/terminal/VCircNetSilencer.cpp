/*
 * Models a silencer as one cylinder on a male joint, filed and exchanged through one field list.
 * Both the sized constructor and the reader make the joint first and then place it, because
 * placing works on a joint that is already there. The dimension name is the terminal's, rearranged
 * when the product code has a blank.
 */
#include "products/terminal/VCircNetSilencer.h"

#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VCircNetSilencer, "VCircNetSilencer", "VTerminal")

VCircNetSilencer::VCircNetSilencer() { VCircNetSilencer::Initialize(); }

VCircNetSilencer::VCircNetSilencer(double diameter1, double diameter2, double length) : length(length) {
  // The parameters hide the members of the same name, hence the explicit this.
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  VCircNetSilencer::Initialize();
  VCircNetSilencer::UpdateJointStructure();
}

void VCircNetSilencer::Initialize() { ResetJoints<VCircMale>(joints); }

std::array<MvCircField, 3> VCircNetSilencer::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Real("length", length)};
}

// Whatever joint the record holds, the silencer's is a male one.
void VCircNetSilencer::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Must follow the terminal part, which brings the record's joint, and precede the placing, or
  // the new joint would be left unplaced.
  Initialize();
  UpdateJointStructure();
}

void VCircNetSilencer::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircNetSilencer::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircNetSilencer::UpdateJointStructure() {
  // Both axes are reversed, a half turn about z, so the joint faces away from the body.
  PlaceJointOf<MvCircJoint>(joints, 0, diameter1,
                            MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
}

void VCircNetSilencer::GetGraphicalChain(MvGraphicalChain& chain) {
  RunChainAlongX(chain, AcGePoint3d(0, 0, 0));
  chain.AddPipeLink(diameter2.GetWidth(), length);
}

void VCircNetSilencer::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling;
}

std::string VCircNetSilencer::GetDimensionName() {
  const std::string name = VTerminal::GetDimensionName();
  // An empty code passes this test but has no blank, so the name still comes back unchanged.
  if (name.compare(0, model.size(), model) != 0) return name;
  const std::size_t blank = model.find(' ');
  if (blank == std::string::npos) return name;
  // Only the first blank splits the code: "A 125 B" with the name "A 125 B-400" gives "A-400 125
  // B". The prefix test above guarantees that the name is at least as long as the code.
  return model.substr(0, blank) + name.substr(model.size()) + model.substr(blank);
}
