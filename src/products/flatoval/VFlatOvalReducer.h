// A concentric flat-oval reducer: from a flat-oval inlet (joint 0) to a smaller
// flat-oval outlet (joint 1), the outlet centred; the frame and offsets of
// VFlatOvalOffsetFitting. By name its offsets are centred and its length follows the
// rule whatever is written; a female end always sits at the wider end.
//
// Named parameters "height1", "width1", "height2", "width2", "offsetHeight",
// "offsetWidth", "length", "offsetType"; the record after the product part is the inlet,
// the outlet and the offsets (height, width) as flat-oval dimension items, then the
// length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "products/flatoval/VFlatOvalOffsetFitting.h"

enum class MvCatalogueCodeRole;

class VFlatOvalReducer : public VFlatOvalOffsetFitting {
  MV_DECLARE_CLASS(VFlatOvalReducer)

  // Two unplaced male ends, every measure 0.
  VFlatOvalReducer();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalReducer(double height1, double width1, double height2, double width2, double offsetHeight,
                   double offsetWidth, double length);

  // Half the larger size step plus the proportions' reducer allowance, or their long
  // allowance for the long reducer's catalogue code (ignoring case).
  static double GetLength(double height1, double height2, double width1, double width2, std::string_view code);
  using VProduct::GetLength;

  // The lining allowance cleared, the outlet centred, the length by the rule.
  void SetDefaultData() override;
  // Two flat-oval (not round) ends above the lining allowance, the outlet no wider than
  // the inlet and lower at equal widths, a length above 0.
  bool GeometryOK() override;
  // The pattern's text when it gives one; else the code, a blank, then each end's width
  // x height less the lining allowance followed by its joint's flange text.
  std::string GetDimensionName() override;
  // The female end moved to the wider end (PlaceFemaleJointAtWiderEnd), then both placed.
  void UpdateJoints() override;

  MvFlatOvalDim size2;  // the outlet: height2, width2

 protected:
  // The larger of the two size steps.
  static double LargerStep(double height1, double height2, double width1, double width2);
  // The step plus the proportions' reducer allowance, or their long allowance when the
  // code is the long form's catalogue code (ignoring case).
  static double RuleLength(double step, std::string_view code, MvCatalogueCodeRole longForm);

  double OutletWidth() const override { return size2.GetWidth(); }
  double OutletHeight() const override { return size2.GetHeight(); }
  void PlaceOutlet(const MvSituation& situation) override;
  std::vector<MvFlatOvalField> Fields() override;

  // The measures, then the offset type.
  void Exchange(ExchangeMap* map) override;
  // Two new male ends (the product owns them), the offsets 0, the series "FlatOval".
  void Initialize() override;
};
