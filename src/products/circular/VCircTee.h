// A circular tee: a main run from the inlet (joint 0, diameter1) to the outlet (joint 2,
// diameter2) and a branch (joint 1, diameter3) leaving the main axis at angle, length3
// from the branch point, which lies length4 from the inlet end. Every joint is male.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, length, length3, bootAngle (from record
// version 6 on), diameter2, length4 and angle (from version 12 on). A record without the
// later measures gets them from SetDefaultData.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "catalogue/MvCatalogueCodes.h"
#include "products/circular/MvCircField.h"
#include "products/circular/MvCircTeePiece.h"

class VCircTee : public MvCircTeePiece {
  MV_DECLARE_CLASS(VCircTee)

  VCircTee();

  // SetDefaultDataWith the catalogue-code table.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [diameter1, length, diameter3, length3, bootAngle, diameter2, length4, angle]
  void GetParams(std::vector<double>& params) override;
  // GeometryOKWith the catalogue-code table.
  bool GeometryOK() override;
  // End for end about the branch point; with a table the connections of joints 0 and 2
  // change places.
  bool Flip(MvProductTable* table) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  // The diameters the outlet and the branch take when unset, the US families' measures
  // (by the product code, in the US only) and the tee defaults.
  void SetDefaultDataWith(std::span<const MvCatalogueCode> codes);
  // A US tee of family 1R needs a branch no larger than the inlet; a family-1 tee is
  // valid; in every country a tee of families 2 to 4 needs an outlet and a branch no
  // larger than the inlet. Any other tee is valid.
  bool GeometryOKWith(std::span<const MvCatalogueCode> codes) const;

  double bootAngle = 0.0;  // boot of a boot tee, radians

 protected:
  void Exchange(ExchangeMap* map) override;
  // The three male joints.
  void Initialize() override;
  // Places the joints, the branch lifted by lift along z.
  void PlaceJoints(double lift);

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 8> Fields();
};
