// The end of a pipe product. Unlike the other kinds it keeps its system type across its
// product's rebuild: the type is filed as the kind's extra data, at every filing
// version, and survives Clone.
#pragma once

#include "joint/MvCircJoint.h"

class VPipeEnd : public MvCircJoint {
  MV_DECLARE_CLASS(VPipeEnd)

  // A hard circular end of diameter 0 with a copy of the type (empty for null).
  explicit VPipeEnd(const char* type = nullptr);
  ~VPipeEnd() override = default;

  // The system type travels as extra data, never in the plain joint fields.
  bool FileExtraSystemClassData(MvFiler* filer) override;
  void InExtraFields(MvFiler* filer) override;
  void OutExtraFields(MvFiler* filer) override;
  // Situation, hard flag, diameter, then the system type.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
};
