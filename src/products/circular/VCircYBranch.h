// A circular Y-branch: the inlet (joint 0, diameter1) length1 before the junction point,
// the product's origin, and two legs at angle to either side of the main axis, the first
// (joint 1, diameter3) on the +y side, the second (joint 2, diameter4) on the -y side.
// The leg of the larger diameter is length2 long, the other one lengthened so that the
// edges of both leg ends that face each other end level along the main axis. Every
// joint is male; it does not flip.
//
// Its named parameters and, in this order after the product part, the fields of its
// record: diameter1, diameter3, length1, length2, then diameter4 and angle (from record
// version 12 on). A record without the later measures gets them from SetDefaultData.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircYBranch : public VProduct {
  MV_DECLARE_CLASS(VCircYBranch)

  VCircYBranch();
  // Sets the measures (diameter4 and angle stay unset) and places the joints.
  VCircYBranch(double diameter1, double diameter3, double length1, double length2);

  // Legs at 45 degrees, the second leg's diameter the first's, and length1 and length2
  // from the diameters where they are not positive; none when the junction would lie
  // behind the inlet.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &diameter1; }
  // Joints 0 and 2, as every tee and cross.
  void GetInsertJointIndices(int& first, int& second) override;
  using VProduct::GetParams;
  // [diameter1, length1, diameter3, length2, diameter4, angle]
  void GetParams(std::vector<double>& params) override;
  // In the US a leg larger than the inlet is refused.
  bool GeometryOK() override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  // The distances from the junction point to joints 1 and 2; for an angle whose cosine
  // is below 1e-9 neither leg is lengthened.
  void LegLengths(double& leg1, double& leg2) const;
  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }

  MvCircDim diameter1;   // inlet (joint 0)
  MvCircDim diameter3;   // first leg (joint 1)
  MvCircDim diameter4;   // second leg (joint 2)
  double length1 = 0.0;  // inlet to junction point, mm
  double length2 = 0.0;  // the leg of the larger diameter, mm
  double angle = 0.0;    // each leg to the main axis, radians

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  std::array<MvCircField, 6> Fields();
};
