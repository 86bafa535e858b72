// A flat-oval end cap: closes a duct end. A section and a length; its one joint (male,
// or female when so built) lies at the open end, a full length behind the origin, which
// is the closed face. By name its length takes the proportions' connector length.
//
// Named parameters "height", "width", "length"; the record after the product part is the
// section item and the length. The value constructor leaves the length 0 until
// SetDefaultData, SetData or a record gives it one.
#pragma once

#include "products/flatoval/VFlatOvalEndPiece.h"

class VFlatOvalEndCap : public VFlatOvalEndPiece {
  MV_DECLARE_CLASS(VFlatOvalEndCap)

  VFlatOvalEndCap();
  // Note the order. A female end in place of the male one when female.
  VFlatOvalEndCap(double height, double width, bool female);

  // The lining allowance cleared, the proportions' connector length.
  void SetDefaultData() override;
  void UpdateJoints() override;

 protected:
  // One new male end (the product owns it), the series "FlatOval".
  void Initialize() override;
};
