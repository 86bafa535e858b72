// A concentric transition from a flat-oval inlet (joint 0) to a circular outlet
// (joint 1, a male end), the outlet centred; the frame and offsets of
// VFlatOvalOffsetFitting, the circle counting as its diameter wide and high. By name its
// offsets are centred and its length follows the rule whatever is written.
//
// Named parameters "height1", "width1", "diameter2", "offsetHeight", "offsetWidth",
// "length", "offsetType"; the record after the product part is the inlet as a flat-oval
// dimension item, the outlet as a circular one, the offsets (height, width) as a
// flat-oval one, then the length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filing/MvCircDim.h"
#include "products/flatoval/VFlatOvalOffsetFitting.h"

enum class MvCatalogueCodeRole;

class VFlatOvalCircTrans : public VFlatOvalOffsetFitting {
  MV_DECLARE_CLASS(VFlatOvalCircTrans)

  // An unplaced flat-oval male end and a circular male end, every measure 0.
  VFlatOvalCircTrans();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalCircTrans(double height1, double width1, double diameter2, double offsetHeight, double offsetWidth,
                     double length);

  // Half the width's step to the diameter plus the proportions' transition length, or
  // their reducer allowance for the long transition's catalogue code (ignoring case).
  // The height plays no part.
  static double GetLength(double width1, double diameter2, std::string_view code);
  using VProduct::GetLength;

  // The lining allowance cleared, the outlet centred, the length by the rule.
  void SetDefaultData() override;
  // A flat-oval (not round) inlet, both inlet sizes and the diameter above the lining
  // allowance, a length above 0; the diameter may be larger or smaller than either size.
  bool GeometryOK() override;
  // The pattern's text when it gives one; else the code, a blank, the inlet's width x
  // height less the lining allowance, joint 0's flange text, "-" and the diameter less
  // the lining allowance.
  std::string GetDimensionName() override;
  // Joint 0 ("height1", "width1"), joint 1 ("diameter2").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;

  MvCircDim size2;  // the outlet: diameter2

 protected:
  // The step plus the proportions' transition length, or their reducer allowance when the
  // code is the long form's catalogue code (ignoring case).
  static double RuleLength(double step, std::string_view code, MvCatalogueCodeRole longForm);

  double OutletWidth() const override { return size2.GetWidth(); }
  double OutletHeight() const override { return size2.GetWidth(); }
  void PlaceOutlet(const MvSituation& situation) override;
  std::vector<MvFlatOvalField> Fields() override;

  // The measures, then the offset type.
  void Exchange(ExchangeMap* map) override;
  // A new flat-oval and a new circular male end (the product owns them), the offsets and
  // the length 0, the series "FlatOval".
  void Initialize() override;
};
