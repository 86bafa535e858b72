// A circular balancing damper with the measuring diameter2 of a measure unit; a damper
// in every other respect (diameter2 sizes no joint). Its measuring rules are the measure
// unit's.
//
// Its named parameters are the damper's and "diameter2"; its record is the damper's,
// then diameter2 (a circular-dimension item).
#pragma once

#include <string>
#include <vector>

#include "products/circular/VCircBalancingDamper.h"

class VCircMeasureUnitDamper : public VCircBalancingDamper {
  MV_DECLARE_CLASS(VCircMeasureUnitDamper)

  VCircMeasureUnitDamper() = default;
  // Sets the measures and places the joints; no defaults are applied.
  VCircMeasureUnitDamper(double diameter1, double diameter2, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [diameter1, diameter2, length]
  void GetParams(std::vector<double>& params) override;
  bool GeometryOK() override;
  std::string GetDimensionName() override;

  MvCircDim diameter2;

 protected:
  void Exchange(ExchangeMap* map) override;

 private:
  MvCircField Diameter2Field() { return MvCircField::Section("diameter2", diameter2); }
};
