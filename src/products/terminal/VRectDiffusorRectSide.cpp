/*
 * Stores, places and draws a ceiling diffuser whose flanged side connection lies directly on the
 * body's wall. The constructor makes the joint, and placing it is a separate step that needs the
 * sizes. The same field list serves reading, writing and exchange.
 */
#include "products/terminal/VRectDiffusorRectSide.h"

#include "product/MvGraphicalChain.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/MvRectJoints.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VRectDiffusorRectSide, "VRectDiffusorRectSide", "VTerminal")

namespace {

// The face plate's thickness, mm in the user's measure unit.
constexpr double kFacePlateThickness = 10.0;

}  // namespace

VRectDiffusorRectSide::VRectDiffusorRectSide() { VRectDiffusorRectSide::Initialize(); }

void VRectDiffusorRectSide::Initialize() { ResetJoints<VRectFlanged>(joints); }

std::array<MvCircField, 7> VRectDiffusorRectSide::Fields() {
  // Rect takes the name of the height first and of the width second, so "minor" is the height
  // here, unlike in VLowImpulsRect.
  return {MvCircField::Rect("minor", "major", connection),
          MvCircField::Real("height", height),
          MvCircField::Real("height2", height2),
          MvCircField::Real("width1", width1),
          MvCircField::Real("width2", width2),
          MvCircField::Real("length1", length1),
          MvCircField::Real("length2", length2)};
}

// Old records keep the joint they hold, whatever its kind.
void VRectDiffusorRectSide::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VRectDiffusorRectSide::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VRectDiffusorRectSide::Exchange(ExchangeMap* map) {
  MvSideDiffusor::Exchange(map);
  ExchangeCircFields(map, Fields());
}

// With height 300, height2 50 and a connection 100 high the axis is at 200, and the connection
// spans 150 to 250.
double VRectDiffusorRectSide::ConnectionHeight() const { return height - height2 - connection.GetHeight() / 2; }

void VRectDiffusorRectSide::UpdateJointStructure() {
  PlaceRectJoint(joints, 0, connection, ConnectionFrame(length2 / 2));
}

void VRectDiffusorRectSide::GetGraphicalChain(MvGraphicalChain& chain) {
  // Converted on each drawing, as the plate's thickness is not a stored field.
  const double plate = MvRegUnits::MeasureValue(kFacePlateThickness);
  chain.AddBoxLink(plate, width1, length1);
  // The plate is taken off so that both parts add up to height: 10 + 290 for 300 in mm.
  chain.AddBoxLink(height - plate, width2, length2);
  StartConnection(chain, length2 / 2);
  chain.AddBoxLink(connection.GetHeight(), connection.GetWidth(), 0);
}
