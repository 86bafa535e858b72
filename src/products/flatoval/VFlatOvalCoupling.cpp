/*
 * Holds what the two-ended flat-oval couplings share: one section for both ends, a length and a
 * thickness. Derived classes create the joints, then use SetMeasures for given values or
 * SetCouplingDefaults for the proportions' values.
 */
#include "products/flatoval/VFlatOvalCoupling.h"

#include "catalogue/MvProportionValues.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"

std::vector<MvFlatOvalField> VFlatOvalCoupling::Fields() {
  std::vector<MvFlatOvalField> fields = VFlatOvalEndPiece::Fields();
  // The thickness goes last, after the end piece's own fields, and the record follows this order.
  fields.push_back(MvFlatOvalField::Real("thickness", thickness));
  return fields;
}

bool VFlatOvalCoupling::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height", "width");
  AddJointSize(map, 1, "height", "width");
  return true;
}

// Half the length is passed, so a piece 200 long gives 100; the thickness plays no part.
void VFlatOvalCoupling::UpdateJoints() { PlaceFlatOvalEnds(joints, dimension, length / 2); }

void VFlatOvalCoupling::SetMeasures(double height, double width, double pieceLength, double pieceThickness) {
  dimension.Set(height, width);
  length = pieceLength;
  thickness = pieceThickness;
  // Needs the joints to exist and the section and length to be stored already.
  UpdateJointStructure();
}

void VFlatOvalCoupling::SetCouplingDefaults(double defaultLength) {
  // The end piece's defaults run first so that the values set below stand.
  VFlatOvalEndPiece::SetDefaultData();
  liningAllowance = 0.0;
  length = defaultLength;
  thickness = FlatOvalProportions().foConnectorThickness;
}
