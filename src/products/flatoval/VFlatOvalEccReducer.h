// An eccentric flat-oval reducer: the reducer whose outlet lies flush with one side or
// one corner of the inlet, as an offset type chooses, or anywhere the offsets put it. By
// name only its length follows its rule; the offsets stay as written. Its name ends in
// the type the offsets express.
#pragma once

#include <string>
#include <string_view>

#include "products/flatoval/VFlatOvalReducer.h"

class VFlatOvalEccReducer : public VFlatOvalReducer {
  MV_DECLARE_CLASS(VFlatOvalEccReducer)

  VFlatOvalEccReducer() = default;
  // Note the order. Places the joints; no defaults are applied.
  using VFlatOvalReducer::VFlatOvalReducer;
  // Note the order. The offsets of the type (OffsetType::SetOffsetFromType: eSpecial
  // keeps the two given), then the joints placed with them.
  VFlatOvalEccReducer(double height1, double width1, double height2, double width2, double length,
                      OffsetType::eType type, double offsetHeight, double offsetWidth);

  // The whole larger size step plus the proportions' reducer allowance, or their long
  // allowance for the long eccentric reducer's catalogue code (ignoring case).
  static double GetLength(double height1, double height2, double width1, double width2, std::string_view code);
  using VProduct::GetLength;

  // The length by the rule; the offsets and the lining allowance stay.
  void SetDefaultData() override;
  // The reducer's name, "-" and the offset type's name.
  std::string GetDimensionName() override;
};
