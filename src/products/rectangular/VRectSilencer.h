// The straight rectangular silencer: a straight piece of section a x b and length l with
// a flanged joint at each end, and two lengths ba and bt for the silencer code that its
// article text carries.
//
// Local frame: x runs along the silencer from joint 0 at -l/2 to joint 1 at +l/2.
//
// Named parameters "a" width, "b" height, "l" length, "ba", "bt", and "code" (always 0)
// while the product code is set. The record after the product part: the section item,
// the length, then from version 4 on ba and bt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/MvRectRules.h"

class VRectSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectSilencer)

  VRectSilencer();
  // Note the order: height before width. Places the joints.
  VRectSilencer(double height, double width, double length, double ba, double bt);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  int CalcType() override { return eRectSilencerCalc; }
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [b, a, l, ba, bt]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // a, b and l above 0.
  bool GeometryOK() override;
  // In DK, SE, DE, BE, RO and BG, and for a stored name of a reworked-name code, the
  // stored name with its flange texts renewed (a name of the rebuilt-name prefix
  // excepted); else the pattern's text, or code, a, b, l, type "10" and silencer code
  // with the country's flange texts.
  std::string GetDimensionName() override;
  // Both ends the pair ("b", "a").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  double MaxSideLength() override;
  // The casing grown by t on every face; the ends are not counted.
  double Area(double t) override;

  // In Denmark both joints get flange type 0 ("OTHER"); a locked flange keeps its type,
  // and elsewhere the joints keep the default type of a new flanged joint.
  void SetJointTypes();

  MvRectDim dimension;  // height "b", width "a"; the offset silencer's connections b x d
  double length = 0.0;  // mm, along the silencer
  double ba = 0.0;
  double bt = 0.0;
  double code = 0.0;  // the silencer code, published only

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them) and the series "Rect", then the
  // country's joint types.
  void Initialize() override;
  // The silencer code text of the width.
  std::string CodeText(double width, bool offset) const;

 private:
  std::array<MvRectField, 2> Fields();
  std::array<MvRectField, 2> CodeLengths();
};
