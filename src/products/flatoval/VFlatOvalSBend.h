// A flat-oval S-bend (offset piece): two male ends facing opposite ways, a length apart
// along the duct axis (local x) and shifted by the offset along local y, the origin
// midway between them. This class shifts in the direction of the width: the width lies
// in the plane of the offset. The bent part is the length less a collar at each end.
//
// Named parameters "height", "width", "length", "offset"; the record after the product
// part is the section item, the length and the offset, with no version switch. Its name
// consults no code pattern. The value constructor applies no defaults.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalField.h"

class MvDimension;

class VFlatOvalSBend : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalSBend)

  // Two unplaced male ends, every measure 0.
  VFlatOvalSBend();
  // Note the order. Places the joints.
  VFlatOvalSBend(double height, double width, double length, double offset);

  // A copy that keeps the lining allowance as this S-bend has it.
  MvObject* Clone() override;
  // The lining allowance cleared; a missing length midway between the proportions'
  // shortest and longest, a missing offset a fifth of the bent part.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [height, width, length, offset]
  void GetParams(std::vector<double>& params) override;
  // A flat-oval section above the lining allowance, a length within the proportions'
  // limits, and a bent part long enough for the slope (at most 45 degrees) at the size
  // in the plane of the offset.
  bool GeometryOK() override;
  // The code, a blank, width x height less the lining allowance, the flange text of
  // joint 0, then the offset and the length (4 more for a flanged joint 0), "-" between.
  std::string GetDimensionName() override;
  // Both ends ("height", "width").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJoints() override;

  MvFlatOvalDim dimension;       // height, width
  double length = 0.0;           // between the ends along the duct axis, mm
  double offset = 0.0;           // between the ends' centres sideways, mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  // Whether the S-bend shifts the easy way: in the direction of the height, the width
  // across the plane of the offset.
  virtual bool EasyWay() const { return false; }

  void Exchange(ExchangeMap* map) override;
  // The published measures 0, two new male ends (the product owns them), the series
  // "FlatOval".
  void Initialize() override;

 private:
  std::array<MvFlatOvalField, 3> Fields();
};
