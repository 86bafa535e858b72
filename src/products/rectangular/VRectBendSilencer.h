// The rectangular bend silencer: a right-angled bend of section a (in the plane of the
// bend) x b (across it) with a straight leg l1 at joint 0 and l2 at joint 1, a flanged
// joint at each end, and the lengths ba and bt of the silencer code.
//
// Local frame: the bend lies in the x-y plane with its inner corner at (0, l2, 0); the
// leg of joint 1 rises from y = 0 between x = 0 and x = a, the leg of joint 0 runs from
// x = -l1 between y = l2 and y = l2 + a.
//
// Named parameters "a", "b", "l1", "l2", "ba", "bt", and "code" (always 0) while the
// product code is set. The record after the product part: the section item, l1, l2, ba
// and bt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/MvRectRules.h"

class VRectBendSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectBendSilencer)

  VRectBendSilencer();
  // Note the order: height before width. Places the joints.
  VRectBendSilencer(double height, double width, double l1, double l2, double ba, double bt);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  int CalcType() override { return eRectSilencerCalc; }
  MvDimension* GetDimension() override { return &dimension; }
  // (a/2, l1 + a/2, 0) in drawing coordinates.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [b, a, l1, l2, ba, bt]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // a, b, l1 and l2 above 0.
  bool GeometryOK() override;
  // In DK, SE, DE, BE, RO and BG the stored name with its flange texts renewed (a name
  // of the rebuilt-name prefix excepted); else the pattern's text, or code, a, b, l1, l2,
  // type "30" and silencer code with the country's flange texts (elsewhere code, a, b,
  // type and silencer code, l1, l2).
  std::string GetDimensionName() override;
  // Both ends the pair ("a", "b").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  double MaxSideLength() override;
  // In DE, BE, RO and BG 2·(a + b)·(l1 + l2) whatever t; elsewhere 1.05 times the outer
  // perimeter times a + 2t + l1 + l2, the section grown by t on every face.
  double Area(double t) override;

  // In Denmark both joints get flange type 0 ("OTHER"); a locked flange keeps its type,
  // and elsewhere the joints keep the default type of a new flanged joint.
  void SetJointTypes();

  MvRectDim dimension;   // height "b", width "a"
  double length1 = 0.0;  // "l1", joint 0's leg
  double length2 = 0.0;  // "l2", joint 1's leg
  double ba = 0.0;
  double bt = 0.0;
  double code = 0.0;  // the silencer code, published only

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them), the country's joint types and the
  // series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 5> Fields();
};
