/*
 * Passes the inherited PlaceJoints diameter1 and the lift that makes tops flush.
 */
#include "products/circular/VCircExcXTee.h"

MV_DEFINE_CLASS(VCircExcXTee, "VCircExcXTee", "VCircXTee")

void VCircExcXTee::UpdateJointStructure() {
  PlaceJoints(diameter1, diameter1.GetWidth() / 2 - diameter3.GetWidth() / 2);
}
