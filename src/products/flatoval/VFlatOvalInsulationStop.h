// The insulation stop of the flat-oval double-wall series: a short flat-oval piece with a
// section of its own at each end, joint 0 at (-length/2, 0, 0) facing -x and joint 1 at
// (length/2, 0, 0) facing +x. Both ends are male when built; a female end the catalogue
// gives it always sits at the wider end. By name its length is the proportions' stop
// length for its end kinds at that moment.
//
// Named parameters "height1", "width1", "height2", "width2", "length"; the record after
// the product part is the two sections as flat-oval dimension items and the length.
// The value constructor keeps the length it is given (the catalogue gives 0), so such a
// stop cannot be built until SetDefaultData, SetData or a record gives it one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalField.h"

class VFlatOvalInsulationStop : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalInsulationStop)

  // Two unplaced male ends, every measure 0.
  VFlatOvalInsulationStop();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalInsulationStop(double height1, double width1, double height2, double width2, double length);

  // A copy that keeps the lining allowance as this stop has it.
  MvObject* Clone() override;
  // The lining allowance cleared; the length the proportions' male stop length when
  // joints 0 and 1 are both male ends, else their stop length.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [height1, width1, height2, width2, length]
  void GetParams(std::vector<double>& params) override;
  // A flat-oval (not round) end 0 above the lining allowance, end 1 of sizes above 0 (it
  // may be round), a length above 0.
  bool GeometryOK() override;
  // The code, a blank, then each end's width x height followed by its joint's flange
  // text; the sizes keep the lining. No code pattern is consulted.
  std::string GetDimensionName() override;
  // Joint 0 ("height1", "width1"), joint 1 ("height2", "width2").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // The female end moved to the wider end (PlaceFemaleJointAtWiderEnd), then both placed.
  void UpdateJoints() override;

  MvFlatOvalDim dimension1;      // end 0: height1, width1
  MvFlatOvalDim dimension2;      // end 1: height2, width2
  double length = 0.0;           // mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new male ends (the product owns them), the series of the flat-oval double-wall
  // series (MvSeriesFlatOvalDoubleWall1).
  void Initialize() override;

 private:
  std::array<MvFlatOvalField, 3> Fields();
};
