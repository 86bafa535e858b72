// A rectangular silencer whose body is a wide while both connections are d wide and b
// high. It holds the straight silencer's members, its section being the connections'
// b x d (so it is valid with d, b and l above 0, whatever a), and adds the body width and
// two further values.
//
// Named parameters "a" body width, "b" height, "d" connection width, "l", "ba", "bt".
// The record after the product part: the section item (b x d), l, a, ba, bt and the two
// further values.
#pragma once

#include <array>

#include "products/rectangular/VRectSilencer.h"

class VRectOffsetSilencer : public VRectSilencer {
  MV_DECLARE_CLASS(VRectOffsetSilencer)

  VRectOffsetSilencer();
  // b, a, d, l, ba, bt and the two further values. Places the joints.
  VRectOffsetSilencer(double b, double a, double d, double l, double ba, double bt, double extra1, double extra2);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [b, d, l, a, ba, bt]
  void GetParams(std::vector<double>& params) override;
  // The stored name when there is one, in every country; else the pattern's text, or
  // code, d, b, l, type "20" and silencer code with the country's flange texts.
  std::string GetDimensionName() override;
  // The body's walls grown by t on every face: 2·((a + 2t) + (b + 2t))·l.
  double Area(double t) override;

  double bodyWidth = 0.0;  // "a", the width the body is drawn with
  double extraValue1 = 0.0;  // filed and copied only
  double extraValue2 = 0.0;  // filed and copied only

 protected:
  void Exchange(ExchangeMap* map) override;
  // Replaces the straight silencer's joints by two new flanged joints of the default
  // type (so in Denmark too) and sets the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 7> Fields();
};
