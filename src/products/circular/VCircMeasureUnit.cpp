/*
 * Builds an in-line piece from a female joint maker and leaves its validity and name to two free
 * functions that work on plain numbers. The damper variant, which does not derive from this class,
 * calls the same functions and so follows the same rules.
 */
#include "products/circular/VCircMeasureUnit.h"

#include "joint/VCircFemale.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VCircMeasureUnit, "VCircMeasureUnit", "VCircStraight")

VCircMeasureUnit::VCircMeasureUnit() : MvCircInLinePiece(NewCircJoint<VCircFemale>) {
  VCircMeasureUnit::Initialize();
}

VCircMeasureUnit::VCircMeasureUnit(double diameter1, double diameter2, double length)
    : MvCircInLinePiece(NewCircJoint<VCircFemale>, diameter1, diameter2, length) {
  VCircMeasureUnit::Initialize();
  MvCircInLinePiece::UpdateJointStructure();
}

void VCircMeasureUnit::Initialize() {
  MvCircInLinePiece::Initialize();
  // Comes after the base's Initialize, so the joints exist. While this class's constructor runs,
  // the call reaches the empty version here, not an override in a derived class.
  SetJointTypes();
  setName = MvSeriesVexa;
}

bool VCircMeasureUnit::GeometryOK() {
  return MeasureUnitGeometryOK(diameter1.GetWidth(), diameter2.GetWidth(), length);
}

std::string VCircMeasureUnit::GetDimensionName() {
  return MeasureUnitDimensionName(*this, diameter1.GetWidth(), diameter2.GetWidth(), length);
}

bool MeasureUnitGeometryOK(double diameter1, double diameter2, double length) {
  // Equal diameters pass: 200 in a 200 duct is valid, 250 in it is not.
  return diameter2 > 0 && diameter2 <= diameter1 && length > 0;
}

std::string MeasureUnitDimensionName(VProduct& product, double diameter1, double diameter2, double length) {
  std::string pattern = RectPatternName(product, {});
  if (!pattern.empty()) return pattern;
  return MvRectName(product.model).Number(diameter1).Number(diameter2).Number(length).Text();
}
