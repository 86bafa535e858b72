/*
 * A coupling with two male ends: this code chooses the ends and the default length, while the
 * coupling base stores the measures, places the joints and files the values.
 */
#include "products/flatoval/VFlatOvalConnector.h"

#include "catalogue/MvProportionValues.h"
#include "joint/VFlatOvalMale.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalConnector, "VFlatOvalConnector", "VProduct")

VFlatOvalConnector::VFlatOvalConnector() { VFlatOvalConnector::Initialize(); }

VFlatOvalConnector::VFlatOvalConnector(double height, double width, double length, double thickness) {
  VFlatOvalConnector::Initialize();
  // Stores the values and places the ends, so Initialize must have created the joints first.
  SetMeasures(height, width, length, thickness);
}

void VFlatOvalConnector::Initialize() {
  ResetJoints<VFlatOvalMale, VFlatOvalMale>(joints);
  setName = MvSeriesFlatOval;
}

// Only the length is chosen here; SetCouplingDefaults adds the thickness and clears the lining
// allowance.
void VFlatOvalConnector::SetDefaultData() { SetCouplingDefaults(FlatOvalProportions().foConnectorLength); }
