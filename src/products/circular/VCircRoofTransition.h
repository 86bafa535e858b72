// A circular roof transition: a vertical piece through a roof along its local z axis,
// the lower end of diameter1 (joint 0, at -height/2 facing down) and the upper end of
// diameter2 (joint 1, at +height/2 facing up), both female, in the product range
// "Vexa". It meets the roof, pitched by angle, at the insertion level, the insertion
// distance below the upper end.
//
// Its named parameters are "diameter1", "diameter2", "height", "length" (the insertion
// distance, while GetLength answers the height) and "angle"; its record fields after the
// product part are diameter2 and diameter1 (circular-dimension items, the upper end
// first), then the height, the insertion distance and the angle (doubles).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircRoofTransition : public VProduct {
  MV_DECLARE_CLASS(VCircRoofTransition)

  VCircRoofTransition();
  // Sets the five measures and places the joints; no defaults are applied.
  VCircRoofTransition(double diameter1, double diameter2, double height, double insertion, double angle);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  // The calculation type of products with measured pressure data.
  int CalcType() override { return kMeasuredCalcType; }
  double GetLength() override { return height; }
  // Top, the insertion level (the middle) and bottom, above the origin; 0 for any other.
  double GetLocalHeight(HeightLocation location) override;
  MvDimension* GetDimension() override { return &diameter1; }
  using VProduct::GetParams;
  // [diameter2, diameter1, height, insertion distance, angle]
  void GetParams(std::vector<double>& params) override;
  // A lower end that is set and not wider than the upper one, on a piece of some height.
  bool GeometryOK() override;
  // The class's code-pattern name; else the product code, then in "DK" diameter1,
  // diameter2 unless equal or the Danish single-diameter model, the angle in degrees and
  // the height, elsewhere diameter1, diameter2 and the height, joined by the
  // installation's separator.
  std::string GetDimensionName() override;
  void UpdateJointStructure() override;
  // "Insertion" on the rim of the upper end at the insertion level.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;

  double GetAngle() const { return angle; }
  double GetC() const { return insertion; }
  // Called by Initialize once the joints are made; leaves them female.
  void SetJointTypes() {}

  static constexpr int kMeasuredCalcType = 2;

  MvCircDim diameter1;
  MvCircDim diameter2;
  double height = 0.0;     // mm along z
  double insertion = 0.0;  // mm from the upper end down to the roof
  double angle = 0.0;      // roof pitch, radians

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  std::array<MvCircField, 5> Fields();
};
