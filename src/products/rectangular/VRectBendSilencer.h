// A rectangular bend silencer with a flanged joint at each end.
#pragma once

#include "product/VProduct.h"
#include "products/rectangular/MvRectRules.h"

class VRectBendSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectBendSilencer)

  VRectBendSilencer();

  int CalcType() override { return eRectSilencerCalc; }

  // In Denmark both joints get flange type 0 ("OTHER"); a locked flange keeps its type,
  // and elsewhere the joints keep the default type of a new flanged joint.
  void SetJointTypes();

 protected:
  // Two new flanged joints (the product owns them), the country's joint types and the
  // series "Rect".
  void Initialize() override;
};
