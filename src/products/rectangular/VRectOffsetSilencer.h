// A rectangular silencer whose body is wider than its connections: its own "a" is the
// body's width, "d" the width of its joints' section, "b" the height and "l" the length
// (not filed yet).
#pragma once

#include "products/rectangular/VRectSilencer.h"

class VRectOffsetSilencer : public VRectSilencer {
  MV_DECLARE_CLASS(VRectOffsetSilencer)

  VRectOffsetSilencer();

  double bodyWidth = 0.0;  // "a", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Replaces the straight silencer's joints by two new flanged joints of the default
  // type (so in Denmark too) and sets the series "Rect".
  void Initialize() override;
};
