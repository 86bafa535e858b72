// The joint work every rectangular product class shares (and the flat-oval family with
// it): a product's hard joints renewed as new joints of given kinds, and one joint of a
// section family placed at its index.
#pragma once

#include "joint/MvJointPList.h"
#include "util/MvSituation.h"

class MvRectDim;

// Deletes every joint the list holds (soft ones too) and puts a new joint of each kind at
// the indices 0, 1, ... in order; the list's product owns them.
template <class... Kinds>
void ResetJoints(MvJointPList& joints) {
  joints.PurgeAll();
  joints.SetSize(static_cast<int>(sizeof...(Kinds)));
  [[maybe_unused]] unsigned int index = 0;
  ((joints[index++] = new Kinds), ...);
}

// Gives the joint at the index the section and the situation (product coordinates) when
// it is a joint of the Family (MvRectJoint, MvFlatOvalJoint, MvCircJoint), whose
// section is of the Section's type. A missing joint, or one of another family, is left
// as it is.
template <class Family, class Section>
void PlaceJointOf(MvJointPList& joints, int index, const Section& section, const MvSituation& situation) {
  if (index < 0) return;
  const MvJointPList& list = joints;
  auto* joint = dynamic_cast<Family*>(list[static_cast<unsigned int>(index)]);
  if (joint == nullptr) return;
  joint->dimension.Set(section);
  joint->situation = situation;
}

// PlaceJointOf for a rectangular joint.
void PlaceRectJoint(MvJointPList& joints, int index, const MvRectDim& section, const MvSituation& situation);

// The two ends of a straight in-line piece of one section along x: joint 0 at
// (-length/2, 0, 0) facing -x with its second axis -y, joint 1 at (length/2, 0, 0) facing
// +x with its second axis +y.
void PlaceRectInLineEnds(MvJointPList& joints, const MvRectDim& section, double length);
