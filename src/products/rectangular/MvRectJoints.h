// The joint work every rectangular product class shares: a product's hard joints renewed
// as new joints of given kinds, and one rectangular joint placed at its index.
#pragma once

#include "joint/MvJointPList.h"

class MvRectDim;
class MvSituation;

// Deletes every joint the list holds (soft ones too) and puts a new joint of each kind at
// the indices 0, 1, ... in order; the list's product owns them.
template <class... Kinds>
void ResetJoints(MvJointPList& joints) {
  joints.PurgeAll();
  joints.SetSize(static_cast<int>(sizeof...(Kinds)));
  [[maybe_unused]] unsigned int index = 0;
  ((joints[index++] = new Kinds), ...);
}

// Gives the joint at the index the section and the situation (product coordinates). A
// missing joint, or one that is not rectangular, is left as it is.
void PlaceRectJoint(MvJointPList& joints, int index, const MvRectDim& section, const MvSituation& situation);
