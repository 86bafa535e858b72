// An eccentric flat-oval-to-circular transition: the circular outlet flush with one side
// or one corner of the inlet, as an offset type chooses, or anywhere the offsets put it.
// By name only its length follows its rule; the offsets stay as written. Its name ends in
// the type the offsets express.
#pragma once

#include <string>
#include <string_view>

#include "products/flatoval/VFlatOvalCircTrans.h"

class VFlatOvalCircEccTrans : public VFlatOvalCircTrans {
  MV_DECLARE_CLASS(VFlatOvalCircEccTrans)

  VFlatOvalCircEccTrans() = default;
  // Note the order. Places the joints; no defaults are applied.
  using VFlatOvalCircTrans::VFlatOvalCircTrans;
  // Note the order. The offsets of the type (OffsetType::SetOffsetFromType: eSpecial
  // keeps the two given), then the joints placed with them.
  VFlatOvalCircEccTrans(double height1, double width1, double diameter2, OffsetType::eType type, double length,
                        double offsetHeight, double offsetWidth);

  // The whole width's step to the diameter plus the proportions' transition length, or
  // their reducer allowance for the long eccentric transition's catalogue code (ignoring
  // case).
  static double GetLength(double width1, double diameter2, std::string_view code);
  using VProduct::GetLength;

  // The length by the rule; the offsets and the lining allowance stay.
  void SetDefaultData() override;
  // The transition's name, "-" and the offset type's name.
  std::string GetDimensionName() override;
};
