/*
 * Stores, places and draws a ceiling diffuser with a round side spigot, and builds its dimension
 * name from the current flow and pressure. One field list drives reading, writing and exchange.
 * The joint and the drawn spigot are computed separately from the same lengths, so a change to one
 * must be made in the other.
 */
#include "products/terminal/VRectDiffusorCircSide.h"

#include "product/MvGraphicalChain.h"
#include "calc/MvDiagram.h"
#include "joint/MvCircJoint.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectDiffusorCircSide, "VRectDiffusorCircSide", "VTerminal")

namespace {

// The stored name before its third "-", when at least two characters follow that "-";
// else the whole name.
std::string CutBeforeThirdDash(const std::string& name) {
  std::size_t dash = std::string::npos;
  for (int count = 0; count < 3; ++count) {
    // The first search starts at 0, later ones just past the last dash found; a name with fewer
    // than three dashes comes back whole.
    dash = name.find('-', dash == std::string::npos ? 0 : dash + 1);
    if (dash == std::string::npos) return name;
  }
  // "ABCD-400-160-XX" has two characters after the third dash and becomes "ABCD-400-160";
  // "ABCD-400-160-X" has one and stays.
  return name.size() - dash - 1 >= 2 ? name.substr(0, dash) : name;
}

}  // namespace

std::array<MvCircField, 10> VRectDiffusorCircSide::Fields() {
  // Record order; here distance follows the joint type.
  return {MvCircField::Section("diameter", diameter),
          MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2),
          MvCircField::Real("width1", width1),
          MvCircField::Real("width2", width2),
          MvCircField::Real("length", length),
          MvCircField::Real("length1", length1),
          MvCircField::Real("length2", length2),
          MvCircField::Int(circJointType),
          MvCircField::Real("distance", distance)};
}

void VRectDiffusorCircSide::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  PlaceJointsOfRecord();
}

void VRectDiffusorCircSide::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VRectDiffusorCircSide::Exchange(ExchangeMap* map) {
  MvSideDiffusor::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VRectDiffusorCircSide::UpdateJointStructure() {
  // With length1 600 and length 100 the joint sits at x = 400, where the pipe drawn from the wall
  // at 300 ends.
  PlaceJointOf<MvCircJoint>(joints, 0, diameter, ConnectionFrame(length1 / 2 + length));
}

void VRectDiffusorCircSide::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddBoxLink(height2, width2, length2);
  chain.AddBoxLink(height1, width1, length1);
  StartConnection(chain, length1 / 2);
  chain.AddPipeLink(diameter.GetWidth(), length);
}

std::string VRectDiffusorCircSide::GetDimensionName() {
  const std::string stored = MvProduct::GetDimensionName();
  // Returns before the diagram is used, so this case does not depend on one.
  if (IsFreeConfiguratorType()) return stored;
  double pressure = restriction ? restriction->MinPressure(flow) : diagram->MinPressure(flow);
  if (setupKind == 0) pressure = pressureDrop;
  const std::string cut = CutBeforeThirdDash(stored);
  // Written as a negated test so that a pressure that is not a number also ends here.
  if (!(pressure > 0)) return cut + "-X-X-X";
  double closestPressure = 0.0;
  // The call also yields the closest pressure, but the name shows the requested one.
  const int position = diagram->GetClosestPosition(flow, pressure, closestPressure);
  return cut + std::to_string(position) + "-" + FormatNumber(pressure, 0) + "-X";
}
