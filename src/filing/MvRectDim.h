// A rectangular cross-section: a height and a width.
#pragma once

#include "filing/MvHeightWidthDim.h"

class MvRectDim : public MvHeightWidthDim {
  MV_DECLARE_CLASS(MvRectDim)

  MvRectDim() = default;
  MvRectDim(double height, double width) : MvHeightWidthDim(height, width) {}

  // A flat oval of the same height and width is not equal, because it does not cast to MvRectDim;
  // sizes compare exactly, without tolerance.
  bool Equals(const MvDimension* other) const override { return EqualsAs<MvRectDim>(other); }

  using MvHeightWidthDim::Set;
  void Set(const MvRectDim& other) { MvHeightWidthDim::Set(other.height, other.width); }
};
