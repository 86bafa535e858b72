#include "products/equipment/radiator_data/MvCoilHeatTransfer.h"

// Defined for its family's operations but never initialised: the class stays out of
// the registry.
MV_DEFINE_CLASS(MvCoilHeatTransfer, "MvCoilHeatTransfer", "MvXMLstorable")

bool MvCoilHeatTransfer::Store(const char* fileName, const char* rootName) {
  return MvXMLstorable::Store(fileName, rootName != nullptr ? rootName : kElementName);
}
