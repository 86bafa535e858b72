// The older 45-degree circular tee: a main run of diameter1 (joints 0 and 2) and a
// branch (joint 1, diameter3) at 45 degrees, length2 along the branch axis from where
// it leaves the main axis, half the inlet diameter before the middle. Every joint is
// male. Read from a drawing it becomes a VCircTee (the legacy conversion).
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, length, length2.
#pragma once

#include <array>
#include <vector>

#include "joint/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircTee45 : public VProduct {
  MV_DECLARE_CLASS(VCircTee45)

  VCircTee45();
  // Sets the measures and places the joints; no defaults.
  VCircTee45(double diameter1, double diameter3, double length, double length2);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &diameter1; }
  // Where the branch axis meets the main axis, in the drawing.
  AcGePoint3d GetCenter() override;
  // The main run: joints 0 and 2.
  void GetInsertJointIndices(int& first, int& second) override;
  using VProduct::GetParams;
  // [diameter1, length, diameter3, length2]
  void GetParams(std::vector<double>& params) override;
  // End for end about the origin; with a table the connections of joints 0 and 2
  // change places.
  bool Flip(MvProductTable* table) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }

  MvCircDim diameter1;   // main run (joints 0 and 2)
  MvCircDim diameter3;   // branch (joint 1)
  double length = 0.0;   // main run, mm
  double length2 = 0.0;  // start of the branch axis to the branch joint, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 4> Fields();
};
