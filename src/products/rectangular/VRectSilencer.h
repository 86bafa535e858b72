// A straight rectangular silencer of section a x b and length l with a flanged joint at
// each end.
//
// Local frame: x runs along the duct from joint 0 at -l/2 to joint 1 at +l/2.
//
// Named parameters "a" width, "b" height, "l" length. They are not filed yet: the record
// is the product part alone.
#pragma once

#include "joint/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectRules.h"

class VRectSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectSilencer)

  VRectSilencer();

  int CalcType() override { return eRectSilencerCalc; }
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  void UpdateJointStructure() override;

  // In Denmark both joints get flange type 0 ("OTHER"); a locked flange keeps its type,
  // and elsewhere the joints keep the default type of a new flanged joint.
  void SetJointTypes();

  MvRectDim dimension;  // height "b", width "a"
  double length = 0.0;  // "l", mm along the duct

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them) and the series "Rect", then the
  // country's joint types.
  void Initialize() override;
};
