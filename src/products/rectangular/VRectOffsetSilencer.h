// A rectangular silencer whose body is wider than its connections.
#pragma once

#include "products/rectangular/VRectSilencer.h"

class VRectOffsetSilencer : public VRectSilencer {
  MV_DECLARE_CLASS(VRectOffsetSilencer)

  VRectOffsetSilencer();

 protected:
  // Replaces the straight silencer's joints by two new flanged joints of the default
  // type (so in Denmark too) and sets the series "Rect".
  void Initialize() override;
};
