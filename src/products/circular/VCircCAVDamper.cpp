/*
 * Both constructors set setupKind after the base is built, replacing the base's starting state.
 */
#include "products/circular/VCircCAVDamper.h"

MV_DEFINE_CLASS(VCircCAVDamper, "VCircCAVDamper", "VCircDamper")

VCircCAVDamper::VCircCAVDamper() { setupKind = kFixedFlowState; }

VCircCAVDamper::VCircCAVDamper(double diameter1, double length) : VCircDamper(diameter1, length) {
  setupKind = kFixedFlowState;
}
