// A rectangular bend silencer of section a x b with a flanged joint at each end: legs
// l1 and l2 and the inner and outer bend measures ba and bt. Named parameters "a", "b",
// "l1", "l2", "ba", "bt" (not filed yet).
#pragma once

#include <vector>

#include "joint/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectRules.h"

class VRectBendSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectBendSilencer)

  VRectBendSilencer();

  int CalcType() override { return eRectSilencerCalc; }
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [b, a, l1, l2, ba, bt]
  void GetParams(std::vector<double>& params) override;

  // In Denmark both joints get flange type 0 ("OTHER"); a locked flange keeps its type,
  // and elsewhere the joints keep the default type of a new flanged joint.
  void SetJointTypes();

  MvRectDim dimension;  // height "b", width "a"
  double l1 = 0.0, l2 = 0.0, ba = 0.0, bt = 0.0;  // mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them), the country's joint types and the
  // series "Rect".
  void Initialize() override;
};
