// A flat-oval cross-section: a height and a width. Flat-oval sizes order by width
// first and height second.
#pragma once

#include "filing/MvHeightWidthDim.h"

class MvFlatOvalDim : public MvHeightWidthDim {
  MV_DECLARE_CLASS(MvFlatOvalDim)

  MvFlatOvalDim() = default;
  // Height comes first here, although InFields and OutFields file the width first.
  MvFlatOvalDim(double height, double width) : MvHeightWidthDim(height, width) {}

  // A rectangle of the same height and width is not equal, because it does not cast to
  // MvFlatOvalDim.
  bool Equals(const MvDimension* other) const override { return EqualsAs<MvFlatOvalDim>(other); }

  using MvHeightWidthDim::Set;
  void Set(const MvFlatOvalDim& other) { MvHeightWidthDim::Set(other.height, other.width); }

  // Compares the doubles exactly, without tolerance, as the ordering below does.
  bool operator==(const MvFlatOvalDim& other) const {
    return height == other.height && width == other.width;
  }
  bool operator!=(const MvFlatOvalDim& other) const { return !(*this == other); }
  // A 10 high, 20 wide section sorts before a 5 high, 30 wide one, since 20 < 30; heights count
  // only between equal widths.
  bool operator<(const MvFlatOvalDim& other) const {
    return width < other.width || (width == other.width && height < other.height);
  }
  bool operator>(const MvFlatOvalDim& other) const {
    return width > other.width || (width == other.width && height > other.height);
  }
};
