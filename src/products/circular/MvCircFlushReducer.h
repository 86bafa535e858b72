// What the eccentric and the sharp reducer share: the +z sides of both ends are flush,
// joint 1 lifted by diameter1/2 - diameter2/2 (lowered when diameter2 is the larger),
// and flipping turns the reducer half about the axis of joint 0, which keeps its place
// and direction while the flush side goes to the other side (a locked product stays).
// Not a registered class: its subclasses are, each under "VCircReducer".
#pragma once

#include "products/circular/VCircReducer.h"

class MvCircFlushReducer : public VCircReducer {
 public:
  bool Flip(MvProductTable*) override;
  void UpdateJointStructure() override;

 protected:
  MvCircFlushReducer() = default;
  // Sets the measures and the joint type, makes the joints and places them flush.
  MvCircFlushReducer(double diameter1, double diameter2, double length, JointType type);
};
