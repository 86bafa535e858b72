/*
 * Adds one filed measure to the balancing damper and takes the measure unit's rules for validity
 * and naming. Reading, writing and exchange each run the damper's part first, then handle
 * diameter2 through one shared field description, which keeps its name and kind the same in all
 * three.
 */
#include "products/circular/VCircMeasureUnitDamper.h"

#include "products/circular/VCircMeasureUnit.h"

MV_DEFINE_CLASS(VCircMeasureUnitDamper, "VCircMeasureUnitDamper", "VCircBalancingDamper")

VCircMeasureUnitDamper::VCircMeasureUnitDamper(double diameter1, double diameter2, double length)
    : VCircBalancingDamper(diameter1, length) {
  // The base constructor receives only diameter1 and length. The parameter hides the member of the
  // same name, hence this->.
  this->diameter2.Set(diameter2);
  VCircDamper::UpdateJointStructure();
}

void VCircMeasureUnitDamper::InFields(MvFiler* filer) {
  // The damper's reading places the joints, which diameter2 does not size.
  VCircBalancingDamper::InFields(filer);
  const MvCircField field = Diameter2Field();
  ReadCircFields(filer, version, {&field, 1});
}

void VCircMeasureUnitDamper::OutFields(MvFiler* filer) {
  VCircBalancingDamper::OutFields(filer);
  // The field follows the damper's own items because InFields takes it back in that order.
  const MvCircField field = Diameter2Field();
  WriteCircFields(filer, {&field, 1});
}

void VCircMeasureUnitDamper::Exchange(ExchangeMap* map) {
  VCircBalancingDamper::Exchange(map);
  const MvCircField field = Diameter2Field();
  ExchangeCircFields(map, {&field, 1});
}

void VCircMeasureUnitDamper::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), diameter2.GetWidth(), length};
}

bool VCircMeasureUnitDamper::GeometryOK() {
  return MeasureUnitGeometryOK(diameter1.GetWidth(), diameter2.GetWidth(), length);
}

std::string VCircMeasureUnitDamper::GetDimensionName() {
  return MeasureUnitDimensionName(*this, diameter1.GetWidth(), diameter2.GetWidth(), length);
}
