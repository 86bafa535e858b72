// A rectangular louvre (multi-blade) damper: fixed lengths by country and by the flange
// type of its first joint, its own validity rule and article text.
#pragma once

#include "product/VRectFlanged.h"
#include "products/rectangular/VRectDamper.h"

class VRectLouvreDamper : public VRectDamper {
  MV_DECLARE_CLASS(VRectLouvreDamper)

  VRectLouvreDamper() = default;
  using VRectDamper::VRectDamper;

  // "DK": the length of joint 0's flange type (115 without a flanged joint 0). Elsewhere
  // the damper's defaults without its length rule; a length not positive becomes 185 in
  // DE, BE, RO and BG, else b + 10 mm.
  void SetDefaultData() override;
  int CalcType() override { return eRectDamperCalc; }
  // Sides and length above 0; in "DK" exactly the length of joint 0's flange type, in DE,
  // BE, RO and BG exactly 185. No section limit.
  bool GeometryOK() override;
  // The pattern's text as the damper's; else in "DK" and "SE" the code, a, b and the
  // flange texts (no length), elsewhere the code, a, b and l. No maker test.
  std::string GetDimensionName() override;

  // 185 in DE, BE, RO and BG; else 110 for flange type 4, 150 for 6, 170 for 7 and 115 for
  // any other.
  static double GetLengthFromFlangeType(RectFlangedType type);

 private:
  // The Danish length: that of joint 0's flange type, 115 when joint 0 is not flanged.
  double DanishLength();
};
