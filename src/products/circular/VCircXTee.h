// A circular cross: a tee's main run and branch (joint 1, diameter3) with a second
// branch (joint 3, diameter4) mirrored to the -y side. Its joint size map names joint 2
// by "diameter1" (a reader of joint size maps reads joint 0 only), while the joint takes
// diameter2.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, length, length3, then diameter2,
// diameter4, length4 and angle (from record version 12 on). A record without the later
// measures gets them from SetDefaultData.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "catalogue/MvCatalogueCodes.h"
#include "products/circular/MvCircField.h"
#include "products/circular/MvCircTeePiece.h"

class VCircXTee : public MvCircTeePiece {
  MV_DECLARE_CLASS(VCircXTee)

  VCircXTee();

  // SetDefaultDataWith the catalogue-code table.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [diameter1, diameter2, diameter3, diameter4, length, length3, length4, angle]
  void GetParams(std::vector<double>& params) override;
  // GeometryOKWith the catalogue-code table.
  bool GeometryOK() override;
  // End for end about the origin; with a table the connections of joints 0 and 2
  // change places.
  bool Flip(MvProductTable* table) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  // The diameters the outlet and the branches take when unset, the US families'
  // measures (by the product code, in the US only) and the tee defaults.
  void SetDefaultDataWith(std::span<const MvCatalogueCode> codes);
  // In the US a branch larger than the inlet is refused unless the code is of cross
  // family 1; in every country the first branch must be no smaller than the second.
  bool GeometryOKWith(std::span<const MvCatalogueCode> codes) const;
  // The distances along the branch axes, (length - length4 - branch radius * sin a) /
  // cos a; for an angle whose cosine is below 1e-9 the division is left out.
  void LegLengths(double& leg1, double& leg2) const;
  double GetDiameter2() const { return diameter2.GetWidth(); }
  double GetDiameter4() const { return diameter4.GetWidth(); }

  MvCircDim diameter4;  // second branch (joint 3)

 protected:
  void Exchange(ExchangeMap* map) override;
  // The four male joints.
  void Initialize() override;
  // Places the joints: the outlet of that section, both branches lifted by lift.
  void PlaceJoints(const MvCircDim& outlet, double lift);

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 8> Fields();
};
