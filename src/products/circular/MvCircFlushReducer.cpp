/*
 * Places the two ends of a reducer off one axis so that one side runs straight, and flips it by
 * reversing the y axis of joint 0.
 */
#include "products/circular/MvCircFlushReducer.h"

MvCircFlushReducer::MvCircFlushReducer(double diameter1, double diameter2, double length, JointType type)
    : VCircReducer(diameter1, diameter2, length, type) {
  MvCircFlushReducer::UpdateJointStructure();
}

bool MvCircFlushReducer::Flip(MvProductTable*) {
  MvSituation turned = GetGlobalJointSituation(0);
  turned.yAxis = -turned.yAxis;
  RotateToSituation(0, turned, false);
  return true;
}

void MvCircFlushReducer::UpdateJointStructure() {
  // Diameters 200 and 160 lift joint 1 by 100 - 80 = 20, so both ends reach up to 100.
  PlaceCircStraightJoints(joints, diameter1, diameter2, length / 2,
                          diameter1.GetWidth() / 2 - diameter2.GetWidth() / 2);
}
