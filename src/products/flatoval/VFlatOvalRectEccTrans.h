// An eccentric flat-oval-to-rectangular transition: the rectangle flush with one side or
// one corner of the flat-oval end, as an offset type chooses, or anywhere the offsets put
// it. Its type names see left and right from the rectangular end: the reducer's "FOL" is
// its "FOR" and so on (OffsetType::TranslateOffsetTypeToFOToRect), both where a type
// places the rectangle and where the offsets are named. By name only its length follows
// its rule, on the whole width step; the offsets stay as written.
//
// Named parameters those of the concentric transition and "offsetType".
#pragma once

#include <string>

#include "products/flatoval/VFlatOvalRectTrans.h"

class VFlatOvalRectEccTrans : public VFlatOvalRectTrans {
  MV_DECLARE_CLASS(VFlatOvalRectEccTrans)

  VFlatOvalRectEccTrans() = default;
  // Note the order. Places the joints; no defaults are applied.
  using VFlatOvalRectTrans::VFlatOvalRectTrans;
  // Note the order. The offsets of the type seen from the rectangular end (eSpecial keeps
  // the two given), then the joints placed with them.
  VFlatOvalRectEccTrans(double height1, double width1, double height2, double width2, OffsetType::eType type,
                        double length, double offsetHeight, double offsetWidth);

  // The length by the rule on the whole width step; the offsets and the lining allowance
  // stay.
  void SetDefaultData() override;
  // The transition's name, "-" and the offset type's name seen from the rectangular end.
  std::string GetDimensionName() override;
  // The reducer's name with left and right exchanged.
  std::string OffsetTypeName() const override;

 protected:
  // The measures, then the offset type.
  void Exchange(ExchangeMap* map) override;
};
