// A circular saddle tap at an angle onto a circular duct: its seat (joint 0, a grasp of
// the branch's diameter) faces the duct axis a quarter of the duct's diameter above it,
// where the branch axis meets the duct's wall; the branch outlet (joint 1, male) lies
// length3 from the branch point along the branch axis, which leaves the duct axis at
// angle, length4 from the start of the saddle. Flipping turns it end for end about its
// origin and leaves its connections.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter, diameter3, length3, radius, bootAngle (from record
// version 6 on), length, length4 and angle (from version 12 on). A record without the
// later measures gets them from SetDefaultData.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircSaddle : public VProduct {
  MV_DECLARE_CLASS(VCircSaddle)

  VCircSaddle();

  // Four duct diameters long, a right angle, the branch point in the middle (nearer the
  // start by the duct radius over tan(angle) for an oblique branch); each where unset.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &diameter; }
  // The branch point, in the drawing.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [diameter, diameter3, length3, radius, bootAngle, length, length4, angle]
  void GetParams(std::vector<double>& params) override;
  bool Flip(MvProductTable* table) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double GetDiameter() const { return diameter.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }

  MvCircDim diameter;      // the duct it sits on
  MvCircDim diameter3;     // branch
  double length3 = 0.0;    // branch point to branch joint, mm
  double radius = 0.0;     // filed and published only, mm
  double bootAngle = 0.0;  // boot, radians
  double length = 0.0;     // along the duct, mm
  double length4 = 0.0;    // start of the saddle to branch point, mm
  double angle = 0.0;      // duct axis to branch axis, radians

 protected:
  void Exchange(ExchangeMap* map) override;
  // The seat (a grasp) and the male branch outlet.
  void Initialize() override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 8> Fields();
};
