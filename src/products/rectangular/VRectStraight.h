// The straight rectangular duct: a section (height, width) and a length, a flanged end
// at each end facing away from the other, and taps on its four long walls that keep
// their places while it is stretched (see VRectStraightBase). Its article text carries
// the code, the size, the length and the flange names by country, and an order length
// kept in the product's extended data may stand for the length there. It also answers
// Belgium's standard lengths.
//
// Named parameters "a" width, "b" height, "l" length; the record after the product part
// is the section item and the length. Copies are made by Clone.
#pragma once

#include <string>

#include "products/rectangular/VRectStraightBase.h"

class VRectStraight : public VRectStraightBase {
  MV_DECLARE_CLASS(VRectStraight)

  // Joints not placed, the section 0 by 0, the length MinLength.
  VRectStraight();
  // Note the order: height before width. Places the joints; no defaults are applied.
  VRectStraight(double height, double width, double length);

  // A copy through the copy filer that keeps the tap check as this duct has it (the
  // check is not filed); null when the record cannot be copied.
  MvObject* Clone() override;
  bool IsBreakable() override { return true; }
  // Both ends the pair ("b", "a").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // The four walls grown by t on every face; the ends are not counted.
  double Area(double t) override;
  std::string GetDimensionName() override { return GetDimensionName(false); }
  // The article text with the order length of the extended data in place of the length.
  virtual std::string GetDimensionNameWOrderlength() { return GetDimensionName(true); }
  // With the order length: when ("ORDERDATA", "RECTORDERLENGTH") is set and
  // ("ORDERDATA", "RECTLENGTH") holds this length, the text shows the number the order
  // length begins with; the product keeps its length and joints.
  std::string GetDimensionName(bool withOrderLength);

  // 1500 for a section of perimeter 6000 or more or a side below 150, else 1345 when a
  // side exceeds 800, else 1390; from joint 0's section.
  double GetBelgianStandardLength();
  static bool IsBeligianStandardLength(double value);
  bool IsBeligianStandardLength() { return IsBeligianStandardLength(GetLength()); }

  // False while a caller moves both parts of a split duct; not filed.
  bool checkSoftJointsOnStretch = true;

 protected:
  // Two new flanged joints (the product owns them), the series "Rect", the tap check on.
  void Initialize() override;
  std::string DefaultProductCode() const override;
  bool ChecksTapsOnStretch() const override { return checkSoftJointsOnStretch; }
};
