#include "products/equipment/radiator_data/MvCoils.h"

// Defined for its family's operations but never initialised: the class stays out of
// the registry.
MV_DEFINE_CLASS(MvCoils, "MvCoils", "MvXMLstorable")

bool MvCoils::Serialize(MvXMLfiler* filer) {
  return ExchangeListElement(filer, coils, "Coils", MvCoilData::kElementName);
}

bool MvCoils::Store(const char* fileName, const char* rootName) {
  return MvXMLstorable::Store(fileName, rootName != nullptr ? rootName : kElementName);
}
