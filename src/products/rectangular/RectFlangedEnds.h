// The two flanged ends that several rectangular products start with: joint 0 and joint 1,
// each a new default flanged joint of the current flange type.
#pragma once

class MvJointPList;

// Deletes the list's joints and puts a new flanged joint at index 0 and at index 1; the
// list's owner owns them.
void MakeFlangedEnds(MvJointPList& joints);

// In Denmark ("DK") both ends get flange type 0 ("OTHER"); a locked flange keeps its
// type. Elsewhere, and for an end that is not a flanged joint, nothing changes.
void SetDanishEndFlangeTypes(MvJointPList& joints);
