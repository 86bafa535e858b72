// A flat-oval Y piece: one inlet and two outlets of one section, the outlets leaving at
// 45 degrees to either side of straight on, all three ends in the plane of the width.
// Both lengths follow the width by the two static rules whenever parameters are set by
// name; the value constructor and a record keep the lengths they give.
//
// Local frame: the origin at the branch point, x straight on from the inlet towards the
// outlets, y across the width. Joint 0 (the inlet) lies length1 back along -x; joints 1
// and 2 lie length2 out along (1, -1, 0) and (1, 1, 0), each facing out along that line
// with unit axes.
//
// Named parameters "height", "width", "length1", "length2"; the record after the product
// part is the section item, length1 and length2, with no version switch.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalField.h"

class MvDimension;

class VFlatOvalY : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalY)

  // Three unplaced male ends, every measure 0.
  VFlatOvalY();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalY(double height, double width, double length1, double length2);

  // The inlet length: the proportions' tee run collar + 0.71 · width − width/2.
  static double GetLength(double width);
  // The outlet length: the proportions' Y offset + width/2.
  static double GetOffset(double width);

  // A copy that keeps the lining allowance as this Y has it.
  MvObject* Clone() override;
  // The lining allowance cleared, both lengths by the rules on the width.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [width, height, length1, length2]
  void GetParams(std::vector<double>& params) override;
  // A flat-oval section whose sizes both exceed the lining allowance.
  bool GeometryOK() override;
  // The pattern's text when it gives one; else the code, a blank, width x height less the
  // lining allowance and the flange text of joint 0.
  std::string GetDimensionName() override;
  // All three ends ("height", "width").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJoints() override;

  MvFlatOvalDim dimension;       // height, width of all three ends
  double length1 = 0.0;          // branch point back to the inlet, mm
  double length2 = 0.0;          // branch point out to each outlet, mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Three new male ends (the product owns them), the series "FlatOval"; the size and
  // the lengths stay as they are.
  void Initialize() override;

 private:
  std::array<MvFlatOvalField, 3> Fields();
};
