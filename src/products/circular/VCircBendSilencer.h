// A circular bend silencer: a bend with equal legs (length) whose silencer body has a
// larger diameter (diameter2) than its male ends (diameter1). An angle of 0 or less
// becomes a right angle when the joints are placed, and is kept so.
//
// Its named parameters and, after the product part, its record fields are "diameter1",
// "diameter2" (circular-dimension items), "length" and "angle" (doubles).
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircBendSilencer : public VProduct {
  MV_DECLARE_CLASS(VCircBendSilencer)

  VCircBendSilencer();
  // Sets the measures and places the joints; no defaults.
  VCircBendSilencer(double diameter1, double diameter2, double length, double angle);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The calculation kind of silencers.
  int CalcType() override { return 2; }
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &diameter1; }
  AcGePoint3d GetCenter() override { return GetCrossPoint(); }
  AcGePoint3d GetVisualCenter() override;
  using VProduct::GetParams;
  // [diameter1, diameter2, length, angle]
  void GetParams(std::vector<double>& params) override;
  // Where the legs meet, (radius, length, 0) local, in the drawing.
  AcGePoint3d GetCrossPoint() override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double GetDiameter() const { return diameter1.GetWidth(); }
  // The silencer body's diameter.
  double GetMajorDiameter() const { return diameter2.GetWidth(); }

  MvCircDim diameter1;
  MvCircDim diameter2;
  double length = 0.0;  // corner to either joint, mm
  double angle = 0.0;   // radians

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  std::array<MvCircField, 4> Fields();
};
