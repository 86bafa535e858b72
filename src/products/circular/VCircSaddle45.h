// The older 45-degree circular saddle: its seat (joint 0, a grasp of the duct's
// diameter) at the origin a quarter of the duct's diameter above the axis, its branch
// (joint 1, male, diameter3) length3 along the 45-degree axis from where it leaves the
// duct axis, the duct radius before the origin. Read from a drawing it becomes a
// VCircSaddle at 45 degrees (the legacy conversion). Flipping turns it end for end.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter, diameter3, length3.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircSaddle45 : public VProduct {
  MV_DECLARE_CLASS(VCircSaddle45)

  VCircSaddle45();

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &diameter; }
  // Where the branch axis meets the duct axis, in the drawing.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [diameter, diameter3, length3]
  void GetParams(std::vector<double>& params) override;
  bool Flip(MvProductTable* table) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double GetDiameter() const { return diameter.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }

  MvCircDim diameter;    // the duct it sits on
  MvCircDim diameter3;   // branch
  double length3 = 0.0;  // start of the branch axis to the branch joint, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 3> Fields();
};
