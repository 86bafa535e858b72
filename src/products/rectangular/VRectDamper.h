// The rectangular damper: a straight in-line piece of section a x b and length l that
// regulates the flow of a rectangular duct, with a flanged joint at each end. Its kinds
// (louvre, fire and VAV damper) differ only in their length rules, validity and texts.
//
// Local frame: x runs along the duct from joint 0 at -l/2 to joint 1 at +l/2.
//
// Named parameters "a" width, "b" height, "l" length; the record after the
// flow-controller block: the section item, the length.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VFlowControler.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/MvRectRules.h"

class MvSoundArray;

class VRectDamper : public VFlowControler {
  MV_DECLARE_CLASS(VRectDamper)

  // Two unplaced flanged joints, every size 0.
  VRectDamper();
  // Note the order: height before width. Places the joints; no defaults are applied.
  VRectDamper(double height, double width, double length);

  // In "DK" at least b + 100 mm; elsewhere b when the length is not positive.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  int CalcType() override { return eRectDamperCalc; }
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [b, a, l]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // Sides above 0 and, in "DK", l at least b + 100, elsewhere l above 0; in DE, BE, RO and
  // BG a section above 400000 mm² is invalid.
  bool GeometryOK() override;
  // A maker other than "MERVIK" keeps the stored name; else the pattern's text with the
  // flange texts of the country, or the code, a, b and l.
  std::string GetDimensionName() override;
  // Both ends the pair ("b", "a").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  double MaxSideLength() override;
  // The casing grown by t on every face; the ends are not counted.
  double Area(double t) override;

  // A damper supplies no generated-noise or attenuation spectrum: false, and the array
  // is left as it is.
  virtual bool GetNoise(MvSoundArray&) { return false; }
  virtual bool GetAtt(MvSoundArray&) { return false; }

  MvRectDim dimension;  // height "b", width "a"
  double length = 0.0;  // mm, along the duct

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints of the current flange type (the product owns them), the series
  // "Rect" and the length 0.
  void Initialize() override;
  // The pattern's text with joint 0's flange text in "DK" and "SE" and joint 1's in
  // "DK"; empty when the pattern gives none.
  std::string PatternName();

 private:
  std::array<MvRectField, 2> Fields();
};
