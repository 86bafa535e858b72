// A rectangular damper with a flanged joint at each end.
#pragma once

#include "product/VFlowControler.h"
#include "products/rectangular/MvRectRules.h"

class VRectDamper : public VFlowControler {
  MV_DECLARE_CLASS(VRectDamper)

  VRectDamper();
  int CalcType() override { return eRectDamperCalc; }

 protected:
  // Two new flanged joints of the current flange type (the product owns them) and the
  // series "Rect".
  void Initialize() override;
};
