/*
 * Relaxes the damper's rules and lets the piece be turned end for end.
 */
#include "products/rectangular/VRectFireDamper.h"

MV_DEFINE_CLASS(VRectFireDamper, "VRectFireDamper", "VRectDamper")

VRectFireDamper::VRectFireDamper() { VRectFireDamper::Initialize(); }

// The joints are left to the base constructor. The inherited value constructor does not run this,
// so its length survives.
void VRectFireDamper::Initialize() { length = 0.0; }

void VRectFireDamper::SetDefaultData() { VFlowControler::SetDefaultData(); }

bool VRectFireDamper::Flip(MvProductTable* table) {
  // The frame is centred between the ends, so reversing x lands each end where the other was; the
  // index exchange follows from that.
  situation.xAxis = -situation.xAxis;
  if (table != nullptr) FlipConnectionJointIndices(0, 1, table);
  return true;
}
