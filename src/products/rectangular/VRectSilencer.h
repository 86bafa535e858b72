// A straight rectangular silencer with a flanged joint at each end.
#pragma once

#include "product/VProduct.h"
#include "products/rectangular/MvRectRules.h"

class VRectSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectSilencer)

  VRectSilencer();

  int CalcType() override { return eRectSilencerCalc; }

  // In Denmark both joints get flange type 0 ("OTHER"); a locked flange keeps its type,
  // and elsewhere the joints keep the default type of a new flanged joint.
  void SetJointTypes();

 protected:
  // Two new flanged joints (the product owns them) and the series "Rect", then the
  // country's joint types.
  void Initialize() override;
};
