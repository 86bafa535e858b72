// The older 45-degree circular cross: a VCircTee45 whose second branch (joint 3,
// diameter4) is mirrored to the -y side. Read from a drawing it becomes a VCircXTee
// (the legacy conversion).
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, diameter4, length, length2.
#pragma once

#include <array>
#include <vector>

#include "joint/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircXTee45 : public VProduct {
  MV_DECLARE_CLASS(VCircXTee45)

  VCircXTee45();
  // Sets the measures and places the joints; no defaults.
  VCircXTee45(double diameter1, double diameter3, double diameter4, double length, double length2);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &diameter1; }
  // Where the branch axes meet the main axis, in the drawing.
  AcGePoint3d GetCenter() override;
  // The main run: joints 0 and 2.
  void GetInsertJointIndices(int& first, int& second) override;
  using VProduct::GetParams;
  // [diameter1, length, diameter3, diameter4, length2]
  void GetParams(std::vector<double>& params) override;
  // End for end about the origin; with a table the connections of joints 0 and 2
  // change places.
  bool Flip(MvProductTable* table) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }

  MvCircDim diameter1;   // main run (joints 0 and 2)
  MvCircDim diameter3;   // first branch (joint 1)
  MvCircDim diameter4;   // second branch (joint 3)
  double length = 0.0;   // main run, mm
  double length2 = 0.0;  // start of the branch axes to the branch joints, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 5> Fields();
};
