/*
 * Sets up a connector with a female joint at each end and picks its default length by country.
 * Initialize creates the joints, after which SetMeasures or SetCouplingDefaults, both from the
 * coupling base, fills in the measures.
 */
#include "products/flatoval/VFlatOvalFittingConnector.h"

#include "joint/VFlatOvalFemale.h"
#include "products/rectangular/MvRectJoints.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalFittingConnector, "VFlatOvalFittingConnector", "VProduct")

namespace {

// The default lengths (mm): Italy's, and everywhere else's.
constexpr double kFittingConnectorItalianLength = 140.0;
constexpr double kFittingConnectorLength = 115.125;

}  // namespace

VFlatOvalFittingConnector::VFlatOvalFittingConnector() { VFlatOvalFittingConnector::Initialize(); }

// Initialize has to come first, since SetMeasures places joints that must already exist.
VFlatOvalFittingConnector::VFlatOvalFittingConnector(double height, double width, double length,
                                                     double thickness) {
  VFlatOvalFittingConnector::Initialize();
  SetMeasures(height, width, length, thickness);
}

void VFlatOvalFittingConnector::Initialize() {
  ResetJoints<VFlatOvalFemale, VFlatOvalFemale>(joints);
  setName = MvSeriesFlatOval;
}

// Only the exact country name "IT" selects 140 mm; any other name, an empty one included, gets
// 115.125 mm. MeasureValue then turns the millimetres into the user's measure unit.
void VFlatOvalFittingConnector::SetDefaultData() {
  SetCouplingDefaults(MvRegUnits::MeasureValue(MvRegUnits::GetCountryName() == "IT" ? kFittingConnectorItalianLength : kFittingConnectorLength));
}
