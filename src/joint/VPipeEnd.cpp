/*
 * Files a pipe end as a circular joint followed by its system type; reading and writing must keep
 * that same order.
 */
#include "joint/VPipeEnd.h"

MV_DEFINE_CLASS(VPipeEnd, "VPipeEnd", "MvCircJoint")

VPipeEnd::VPipeEnd(const char* type) {
  if (type) systemType = type;
}

// Keeps the base from filing the type too, which would put it in the record twice.
bool VPipeEnd::FileExtraSystemClassData(MvFiler*) { return false; }

void VPipeEnd::InExtraFields(MvFiler* filer) { filer->ReadItem(&systemType); }

void VPipeEnd::OutExtraFields(MvFiler* filer) { filer->WriteItem(systemType); }

void VPipeEnd::InFields(MvFiler* filer) {
  MvCircJoint::InFields(filer);
  InExtraFields(filer);
}

void VPipeEnd::OutFields(MvFiler* filer) {
  MvCircJoint::OutFields(filer);
  OutExtraFields(filer);
}
